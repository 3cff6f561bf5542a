#include "admin/sites/org_tree.h"

#include "admin/sites/site_numbers.h"

namespace yq::sites {

QString nodeNumber(const QString& key)
{
    return key.mid(2);
}

NodeKind nodeKind(const QString& number)
{
    if (number.startsWith(QLatin1String("FBS")))
        return NodeKind::Company;
    return readsAsNumber(number) ? NodeKind::Site : NodeKind::Project;
}

} // namespace yq::sites
