#include "office/files/library.h"

#include "session/session.h"
#include "util/date_text.h"

namespace yq::office {

QStringList libraryGridRow(const LibraryFileRow& r)
{
    return {r.id, r.site, r.folder1, r.folder2, r.name, r.ext, r.uploaded.toString(QStringLiteral("yyyy-MM-dd")),
            r.uploader, r.note};
}

LibraryQuery libraryQuery(const Session& session, const LibraryConditionBoxes& boxes)
{
    LibraryQuery q;
    LibraryFilter f;
    const QString dates[] = {boxes.fromDate, boxes.toDate};
    QString stored[2];
    for (int i = 0; i < 2; ++i) {
        if (dates[i].trimmed().isEmpty())
            continue;
        stored[i] = storedDate(dates[i].trimmed());
        if (stored[i].isEmpty()) {
            q.badDateBox = 4 + i;
            return q;
        }
    }
    const QString site = boxes.site.trimmed();
    f.sites = site.isEmpty() ? session.sites.sites() : QStringList{site};
    f.folder1 = boxes.folder1.trimmed();
    f.folder2 = boxes.folder2.trimmed();
    f.uploader = boxes.uploader.trimmed();
    f.fromDate = stored[0];
    f.toDate = stored[1];
    if (session.djFindbz == 1)
        f.ownUploader = session.curUserName;
    q.filter = f;
    return q;
}

DeleteOutcome deleteFromLibrary(Db& db, const Session& session, const QString& id)
{
    return deleteLibraryFile(db, id, session.curUserName,
                             session.isSuperUser() ? DeleteRule::AnyUser : DeleteRule::UploaderOnly);
}

} // namespace yq::office
