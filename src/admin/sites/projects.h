#pragma once

#include "admin/sites/field_problem.h"

#include <QSqlRecord>
#include <QString>

#include <array>
#include <optional>

namespace yq {
class Db;
}

namespace yq::sites {

// The project tab as the user filled it.
struct ProjectForm {
    QString number;                  // Txtxm(0)
    QString name;                    // Txtxm(1)
    std::array<QString, 7> parties;  // Txtxm(2..8): client, its representative and telephone,
                                     // supervisor, its representative and telephone, contractor
    std::array<QString, 4> budgets;  // Txtxm(9..12): material, labour, machinery, other
    QString company;                 // CmbGs: the company's name
};

inline const QString kProjectNameTaken = QStringLiteral("该工程项目名称已经存在！");

// The checks of a project save, in their order; nullopt when all pass.
std::optional<FieldProblem> checkProject(const ProjectForm& form);

// 编号 of the contract party of that name (trimmed), trimmed; empty when none.
QString companyNumberOf(Db& db, const QString& companyName);
// 分包商名称 of a party number; empty when none.
QString companyName(Db& db, const QString& companyNumber);

// True when another project than `exceptNumber` has that (cleaned) name.
bool projectNameTaken(Db& db, const QString& name, const QString& exceptNumber = {});

struct ProjectSave {
    enum Outcome { Saved, NumberTaken, NameTaken, NothingToSave, Failed };
    Outcome outcome = Failed;
};

// A new project (open), after checkProject passed: number and name must be free.
ProjectSave addProject(Db& db, const ProjectForm& form);
// Changes the project loaded under `loadedNumber` (its number stays): its
// name must not be another project's.
ProjectSave updateProject(Db& db, const QString& loadedNumber, const ProjectForm& form);

std::optional<QSqlRecord> projectRow(Db& db, const QString& number);

} // namespace yq::sites
