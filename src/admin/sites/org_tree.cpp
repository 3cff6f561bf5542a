#include "admin/sites/org_tree.h"

#include "admin/sites/site_numbers.h"

namespace yq::sites {

NodeKind nodeKind(const QString& code)
{
    if (code.startsWith(QLatin1String("FBS")))
        return NodeKind::Company;
    return readsAsNumber(code) ? NodeKind::Site : NodeKind::Project;
}

} // namespace yq::sites
