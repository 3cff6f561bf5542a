#include "admin/sites/projects.h"

#include "admin/sites/site_numbers.h"
#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"

namespace yq::sites {

namespace {

const QString kColumns = QStringLiteral("工程项目名称,建设单位,建设单位代表,建设单位联系电话,监理单位,监理单位代表,"
                                        "监理单位联系电话,承建单位,材料费预算,人工费预算,机械费预算,其它费预算,所属公司");

Args projectValues(Db& db, const ProjectForm& f)
{
    Args v{cleanTypedName(f.name)};
    for (const QString& p : f.parties)
        v << p.trimmed();
    for (const QString& b : f.budgets)
        v << typedFigure(b);
    v << companyNumberOf(db, f.company);
    return v;
}

} // namespace

std::optional<FieldProblem> checkProject(const ProjectForm& f)
{
    if (f.number.trimmed().isEmpty())
        return FieldProblem{QStringLiteral("工程项目编号不能为空！"), QStringLiteral("Txtxm(0)")};
    if (readsAsNumber(f.number))
        return FieldProblem{QStringLiteral("工程项目编号必须是任意字符与数字的任意组合！"), {}};
    if (f.name.trimmed().isEmpty())
        return FieldProblem{QStringLiteral("工程项目名称不能为空！"), QStringLiteral("Txtxm(1)")};
    return std::nullopt;
}

QString companyNumberOf(Db& db, const QString& name)
{
    return db.firstValue(QStringLiteral("select 编号 from 分包商 where 分包商名称=?"), {name.trimmed()})
        .toString()
        .trimmed();
}

QString companyName(Db& db, const QString& number)
{
    return db.firstValue(QStringLiteral("select 分包商名称 from 分包商 where 编号=?"), {number}).toString();
}

bool projectNameTaken(Db& db, const QString& name, const QString& exceptNumber)
{
    if (exceptNumber.isEmpty())
        return db.exists(QStringLiteral("select 1 from 工程项目表 where 工程项目名称=?"), {cleanTypedName(name)});
    return db.exists(QStringLiteral("select 1 from 工程项目表 where 工程项目名称=? and 工程项目编号<>?"),
                     {cleanTypedName(name), exceptNumber});
}

ProjectSave addProject(Db& db, const ProjectForm& f)
{
    ProjectSave out;
    const QString number = cleanTypedName(f.number);
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, QStringLiteral("工程项目表")))
        return out;
    if (db.exists(QStringLiteral("select 1 from 工程项目表 where 工程项目编号=?"), {number})) {
        out.outcome = ProjectSave::NumberTaken;
        return out;
    }
    if (projectNameTaken(db, f.name)) {
        out.outcome = ProjectSave::NameTaken;
        return out;
    }
    if (db.exec(QStringLiteral("insert into 工程项目表 (工程项目编号,%1,完结标志) values (?%2,1)")
                    .arg(kColumns, QStringLiteral(",?").repeated(13)),
                Args{number} << projectValues(db, f)) != 1)
        return out;
    if (tx.commit())
        out.outcome = ProjectSave::Saved;
    return out;
}

ProjectSave updateProject(Db& db, const QString& loadedNumber, const ProjectForm& f)
{
    ProjectSave out;
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, QStringLiteral("工程项目表")))
        return out;
    if (projectNameTaken(db, f.name, loadedNumber)) {
        out.outcome = ProjectSave::NameTaken;
        return out;
    }
    const int n = db.exec(QStringLiteral("update 工程项目表 set ") +
                              QString(kColumns).replace(QLatin1Char(','), QStringLiteral("=?,")) +
                              QStringLiteral("=? where 工程项目编号=?"),
                          projectValues(db, f) << loadedNumber);
    if (n < 0)
        return out;
    if (n == 0) {
        out.outcome = ProjectSave::NothingToSave;
        return out;
    }
    if (tx.commit())
        out.outcome = ProjectSave::Saved;
    return out;
}

std::optional<QSqlRecord> projectRow(Db& db, const QString& number)
{
    const Rows r = db.rows(QStringLiteral("select * from 工程项目表 where 工程项目编号=?"), {number});
    if (r.empty())
        return std::nullopt;
    return r[0];
}

} // namespace yq::sites
