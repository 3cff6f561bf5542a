#include "suppliers/contracts/contract_store.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "documents/audit_kinds.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/file_names.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace yq::contracts {

namespace {

constexpr int kContractKindIndex = 16;
constexpr int kRemarkLimit = 300;

const QStringList kHeaderColumns = {
    QStringLiteral("编号"),     QStringLiteral("日期"),     QStringLiteral("工地名称"),   QStringLiteral("甲方"),
    QStringLiteral("甲方地址"), QStringLiteral("甲方邮编"), QStringLiteral("甲方电话"),   QStringLiteral("甲方法人"),
    QStringLiteral("甲方法人职务"), QStringLiteral("乙方"), QStringLiteral("乙方地址"),   QStringLiteral("乙方邮编"),
    QStringLiteral("乙方电话"), QStringLiteral("乙方法人"), QStringLiteral("乙方法人职务"), QStringLiteral("付款限额"),
    QStringLiteral("合同金额"), QStringLiteral("备注"),     QStringLiteral("制单人"),     QStringLiteral("价格修改标志"),
    QStringLiteral("超采标志"), QStringLiteral("进度付款标志"), QStringLiteral("合同类型")};

const QStringList kLineColumns = {QStringLiteral("合同编号"), QStringLiteral("材料类别"), QStringLiteral("类别2"),
                                  QStringLiteral("品名"),     QStringLiteral("规格"),     QStringLiteral("单位"),
                                  QStringLiteral("合同数量"), QStringLiteral("合同单价"), QStringLiteral("合同金额")};

// The entry window's list: the query dialog's 50 columns, then 审核意见6.
const QStringList kListColumns = [] {
    QStringList c = QStringLiteral("编号,日期,工地名称,甲方,甲方地址,甲方邮编,甲方电话,甲方法人,甲方法人职务,乙方,乙方地址,"
                                   "乙方邮编,乙方电话,乙方法人,乙方法人职务,付款限额,合同金额,备注,制单人,审核状态,审核意见,"
                                   "审核日期,审核人,结算标志,审核状态2,审核意见2,审核日期2,审核人2,状态,级别,价格修改标志,"
                                   "审核状态3,审核人3,审核日期3,审核意见3,审核状态4,审核人4,审核日期4,审核意见4,审核状态5,"
                                   "审核人5,审核日期5,审核意见5,审核状态6,审核人6,审核日期6,超采标志,进度付款标志,合同类型,"
                                   "审核意见6")
                        .split(QLatin1Char(','));
    return c;
}();

QString text(const QVariant& v)
{
    return isNothing(v) ? QString() : v.toString();
}

bool flag(const QVariant& v)
{
    if (isNothing(v))
        return false;
    const QString t = v.toString().trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    return leadingNumber(t) != 0;
}

// The line table as a kit kind: lines keep their order through ID.
const DocumentKind& lineKind()
{
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.table = kContractLineTable;
        k.keyColumn = QStringLiteral("合同编号");
        return k;
    }();
    return kind;
}

QVariantList headerValues(const QString& number, const ContractHeader& h)
{
    return {number,
            h.date.trimmed(),
            h.site.trimmed(),
            h.partyA.trimmed(),
            h.partyAAddress.trimmed(),
            h.partyAPostcode.trimmed(),
            h.partyAPhone.trimmed(),
            h.partyALegal.trimmed(),
            h.partyAPosition.trimmed(),
            h.supplier.trimmed(),
            h.supplierAddress.trimmed(),
            h.supplierPostcode.trimmed(),
            h.supplierPhone.trimmed(),
            h.supplierLegal.trimmed(),
            h.supplierPosition.trimmed(),
            round15(leadingNumber(h.paymentLimit.trimmed())),
            fenRounded(leadingNumber(h.amount.trimmed())),
            h.remark.trimmed(),
            h.maker.trimmed(),
            h.priceLocked ? 1 : 0,
            h.overBuy ? 1 : 0,
            h.byProgress ? 1 : 0,
            h.type.trimmed()};
}

// The tables whose documents are made against a supply contract.
const QStringList kDocumentsOfContract = {QStringLiteral("材料入库表"),   QStringLiteral("大材直进直出表"),
                                          QStringLiteral("租赁明细表"),   QStringLiteral("设备租赁表"),
                                          QStringLiteral("供应商帐目明细"), QStringLiteral("供应商结算表")};

// nullopt when a table could not be read.
std::optional<bool> namedByDocuments(Db& db, const QString& number)
{
    for (const QString& table : kDocumentsOfContract) {
        const Rows r = db.rows(QStringLiteral("select 1 from %1 where 合同编号 = ?").arg(table) + QStringLiteral(" ") + dialect::limit(1),
                               {number});
        if (!r.ok)
            return std::nullopt;
        if (!r.empty())
            return true;
    }
    return false;
}

DocumentOutcome refusal(DocumentOutcome::Status status, const QString& message)
{
    DocumentOutcome o;
    o.status = status;
    o.message = message;
    return o;
}

} // namespace

const DocumentKind& contractKind()
{
    static const DocumentKind kind = DocumentKind::of(*auditKindByIndex(kContractKindIndex), kContractPrefix, {});
    return kind;
}

QList<ContractLine> linesOfRows(const QList<QStringList>& rows)
{
    QList<ContractLine> lines;
    for (const QStringList& r : rows) {
        auto at = [&r](int c) { return c < r.size() ? r[c] : QString(); };
        if (at(1).trimmed().isEmpty())
            break;
        lines << ContractLine{at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8)};
    }
    return lines;
}

QString checkDuplicateLines(const QList<QStringList>& gridRows)
{
    auto cellOf = [](const QStringList& r, int c) { return c < r.size() ? r[c].trimmed() : QString(); };
    for (int i = 0; i < gridRows.size(); ++i) {
        const QString name = cellOf(gridRows[i], 3);
        const QString spec = cellOf(gridRows[i], 4);
        if (name.isEmpty() && spec.isEmpty())
            continue;
        for (int j = i + 1; j < gridRows.size(); ++j)
            if (cellOf(gridRows[j], 3) == name && cellOf(gridRows[j], 4) == spec)
                return QStringLiteral("材料‘") + name + spec + QStringLiteral("’重复,请检查!");
    }
    return {};
}

ContractCheck checkContractFields(const ContractHeader& header, const QList<QStringList>& gridRows)
{
    ContractCheck c;
    c.header = header;
    auto refuse = [&c](const QString& message, bool information, ContractCheck::Focus focus) {
        c.message = message;
        c.information = information;
        c.focus = focus;
        return c;
    };
    if (header.site.trimmed().isEmpty())
        return refuse(QStringLiteral("项目或工地名称不能为空！"), true, ContractCheck::Focus::None);
    if (header.partyA.trimmed().isEmpty() || header.supplier.trimmed().isEmpty())
        return refuse(QStringLiteral("合同甲乙方都不能为空，请检查！"), false, ContractCheck::Focus::None);
    if (header.paymentLimit.trimmed().isEmpty())
        return refuse(QStringLiteral("合同必填项不能为空，请检查！"), false, ContractCheck::Focus::PaymentLimit);
    if (header.amount.trimmed().isEmpty())
        return refuse(QStringLiteral("合同必填项不能为空，请检查！"), false, ContractCheck::Focus::Amount);
    const QString date = header.date.trimmed();
    if (!date.isEmpty()) {
        c.header.date = storedDate(date);
        if (c.header.date.isEmpty())
            return refuse(QStringLiteral("日期格式输入不正确，正确格式\n应为( ####-##-##)。"), true,
                          ContractCheck::Focus::Date);
    }
    bool gap = gridRows.isEmpty() || gridRows[0].value(1).trimmed().isEmpty();
    bool seenEmpty = false;
    for (const QStringList& r : gridRows) {
        const bool empty = r.value(1).trimmed().isEmpty();
        if (!empty && seenEmpty)
            gap = true;
        seenEmpty = seenEmpty || empty;
    }
    if (gap)
        return refuse(QStringLiteral("合同明细必须顺序填写不能空行或隔行填写！"), true, ContractCheck::Focus::Lines);
    c.header.remark = header.remark.trimmed();
    if (c.header.remark.isEmpty())
        c.header.remark = QStringLiteral("无");
    if (c.header.remark.size() > kRemarkLimit)
        return refuse(QStringLiteral("备注字数超限制，字符不能大于300,中间的每个空格都算一个字符)"), false,
                      ContractCheck::Focus::Remark);
    const QString duplicate = checkDuplicateLines(gridRows);
    if (!duplicate.isEmpty())
        return refuse(duplicate, true, ContractCheck::Focus::Lines);
    // The number names the contract text's file on disk and on the server.
    const QString number = header.number.trimmed();
    if (number.isEmpty())
        return refuse(QStringLiteral("合同编号不能为空！"), true, ContractCheck::Focus::Number);
    if (cleanFileName(number) != number)
        return refuse(QStringLiteral("合同编号不能包含“/”“\\”“..”等字符，请修改后再保存！"), true,
                      ContractCheck::Focus::Number);
    c.header.number = number;
    c.ok = true;
    return c;
}

bool writeContractRows(Db& db, const QString& number, const ContractHeader& header, const QList<ContractLine>& lines,
                       const AuditStart& audit)
{
    if (db.exec(QStringLiteral("delete from 供销合同明细表 where 合同编号 = ?"), {number}) < 0)
        return false;
    // A contract in force at once carries no audit states.
    AuditStart start;
    start.depth = audit.depth;
    for (int i = 0; i < audit.columns.size(); ++i)
        if (!(audit.inForce() && audit.columns[i].startsWith(QStringLiteral("审核状态")))) {
            start.columns << audit.columns[i];
            start.values << audit.values.value(i);
        }
    if (!insertDocumentRows(db, contractKind(), kHeaderColumns, {headerValues(number, header)}, start))
        return false;
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const ContractLine& l : lines)
        rows << QVariantList{number,
                             l.category.trimmed(),
                             l.category2,
                             l.name.trimmed(),
                             l.spec.trimmed(),
                             l.unit.trimmed(),
                             round15(leadingNumber(l.qty.trimmed())),
                             round15(leadingNumber(l.price.trimmed())),
                             fenRounded(leadingNumber(l.amount.trimmed()))};
    return insertDocumentRows(db, lineKind(), kLineColumns, rows, {});
}

DocumentOutcome saveContract(AuditEngine& engine, const ContractSave& s)
{
    DocumentSave save;
    save.kind = &contractKind();
    save.isNew = s.isNew;
    save.key = s.isNew ? s.header.number : s.storedNumber;
    save.site = s.header.site.trimmed();
    save.today = s.today;
    save.loadedFingerprint = s.fingerprint;
    save.keepShownKey = true;
    save.drawnKey = s.drawnNumber;
    save.takenMessage = kNumberTaken;
    save.writeRows = [&s](Db& db, const QString& key, const AuditStart& audit) {
        return writeContractRows(db, key, s.header, s.lines, audit);
    };
    return saveDocument(engine, save);
}

DocumentOutcome deleteContract(AuditEngine& engine, const QString& number, const QByteArray& fingerprint)
{
    const QString key = number.trimmed();
    const DocumentKind& kind = contractKind();
    Db& db = engine.db();
    const DocumentOutcome failed = refusal(DocumentOutcome::Status::Failed, doc_msg::kDbFailed);
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || !engine.lockDocument(kind.table, key))
        return failed;
    const EditState state = engine.editable(kind, key);
    if (state == EditState::Missing)
        return refusal(DocumentOutcome::Status::Changed, doc_msg::kChanged);
    if (state != EditState::Editable)
        return refusal(DocumentOutcome::Status::Locked, editRefusal(state));
    if (!fingerprint.isEmpty() && engine.fingerprint(kind, key) != fingerprint)
        return refusal(DocumentOutcome::Status::Changed, doc_msg::kChanged);
    const std::optional<bool> named = namedByDocuments(db, key);
    if (!named)
        return failed;
    if (*named)
        return refusal(DocumentOutcome::Status::Locked, kHasDocuments);
    if (db.exec(QStringLiteral("delete from 供销合同表 where 编号 = ?"), {key}) < 0 ||
        db.exec(QStringLiteral("delete from 供销合同明细表 where 合同编号 = ?"), {key}) < 0 ||
        !engine.removeDocument(*kind.audit, key) || !tx.commit())
        return failed;
    DocumentOutcome o;
    o.status = DocumentOutcome::Status::Saved;
    o.key = key;
    return o;
}

std::optional<StoredContract> loadContract(Db& db, const QString& number)
{
    const Rows head = db.rows(QStringLiteral("select ") + kHeaderColumns.join(QStringLiteral(", ")) +
                                  QStringLiteral(", 结算标志, 级别 from 供销合同表 where 编号 = ?"),
                              {number.trimmed()});
    if (!head.ok || head.empty())
        return std::nullopt;
    const QSqlRecord& r = head[0];
    StoredContract c;
    ContractHeader& h = c.header;
    QString* texts[] = {&h.number,          &h.date,          &h.site,           &h.partyA,
                        &h.partyAAddress,   &h.partyAPostcode, &h.partyAPhone,   &h.partyALegal,
                        &h.partyAPosition,  &h.supplier,      &h.supplierAddress, &h.supplierPostcode,
                        &h.supplierPhone,   &h.supplierLegal, &h.supplierPosition, &h.paymentLimit,
                        &h.amount,          &h.remark,        &h.maker};
    for (int i = 0; i < 19; ++i)
        *texts[i] = text(r.value(i));
    h.paymentLimit = h.paymentLimit.isEmpty() ? QString() : plainNumber(r.value(15).toDouble());
    h.amount = h.amount.isEmpty() ? QString() : plainNumber(r.value(16).toDouble());
    h.priceLocked = flag(r.value(19));
    h.overBuy = flag(r.value(20));
    h.byProgress = flag(r.value(21));
    h.type = text(r.value(22));
    c.settled = flag(r.value(23));
    c.depth = static_cast<int>(leadingNumber(text(r.value(24))));

    auto figure = [](const QVariant& v) { return isNothing(v) ? QStringLiteral("0") : plainNumber(v.toDouble()); };
    auto orNone = [](const QVariant& v) { return isNothing(v) ? QStringLiteral("无") : v.toString(); };
    const bool ok = db.forEach(QStringLiteral("select 材料类别, 类别2, 品名, 规格, 单位, 合同数量, 合同单价, 合同金额 from "
                                              "供销合同明细表 where 合同编号 = ? order by ID"),
                               {number.trimmed()}, [&](const QSqlQuery& q) {
                                   c.lines << ContractLine{text(q.value(0)),  text(q.value(1)),
                                                           text(q.value(2)),  orNone(q.value(3)),
                                                           orNone(q.value(4)), figure(q.value(5)),
                                                           figure(q.value(6)), figure(q.value(7))};
                               });
    if (!ok)
        return std::nullopt;
    return c;
}

QList<QStringList> contractListRows(Db& db, const QString& number)
{
    QList<QStringList> rows;
    db.forEach(QStringLiteral("select ") + kListColumns.join(QStringLiteral(", ")) +
                   QStringLiteral(" from 供销合同表 where 编号 = ?"),
               {number.trimmed()}, [&](const QSqlQuery& q) {
                   QStringList row;
                   for (int i = 0; i < kListColumns.size(); ++i)
                       row << text(q.value(i));
                   rows << row;
               });
    return rows;
}

} // namespace yq::contracts
