#include "documents/audit_kinds.h"

#include "rights/function_catalog.h"

namespace yq {

namespace {

const QString M1 = QStringLiteral("系统没有查询到记录！");
const QString M2 = QStringLiteral("对不起，没有您要查询的结果！");

// The document side of one kind, in the order of the columns below.
struct Docs {
    const char* table;
    const char* key;
    const char* site;
    const char* dateColumn;
    const char* maker;
    const char* owner;
    const char* tag;
    const char* depthFunction;
    const char* entryRight;
    const char* rejectedText;
    const char* entryWindow;
};

void setDocs(AuditKind& k, const Docs& d, const QString& reopenMessage)
{
    k.table = QString::fromUtf8(d.table);
    k.keyColumn = QString::fromUtf8(d.key);
    k.siteColumn = QString::fromUtf8(d.site);
    k.dateColumn = QString::fromUtf8(d.dateColumn);
    k.makerColumn = QString::fromUtf8(d.maker);
    k.ownerColumn = QString::fromUtf8(d.owner);
    k.logTag = QString::fromUtf8(d.tag);
    k.depthFunction = QString::fromUtf8(d.depthFunction);
    k.entryRight = QString::fromUtf8(d.entryRight);
    k.rejectedItemText = QString::fromUtf8(d.rejectedText);
    k.entryWindow = QString::fromUtf8(d.entryWindow);
    k.reopenMessage = reopenMessage;
}

// The five texts of a kind's withdrawal refusals, levels 1 to 5, any depth.
QVector<LevelRefusal> refusals(std::initializer_list<const char*> texts)
{
    QVector<LevelRefusal> out;
    int level = 1;
    for (const char* t : texts)
        out.append({level++, 0, 6, QString::fromUtf8(t)});
    return out;
}

QVector<AuditKind> build()
{
    // index, menu word, right word, key stem, window, caption word, keeps idle above level 1
    QVector<AuditKind> kinds = {
        {1, "采购计划", "采购计划", "jh", "采购计划审核管理", "采购计划", true},
        {2, "预算", "预算", "ys", "材料预算审核管理", "材料预算", false},
        {3, "材料入库", "材料入库", "rk", "FrmDcRkSh", "材料入库", false},
        {4, "材料直进直出", "材料直进直出", "zjrk", "FrmDcZjZcSh", "材料直进直出", false},
        {5, "材料出库", "材料出库", "ck", "FrmClCkSh", "材料出库", false},
        {6, "租赁材料", "租赁材料", "zlcl", "租赁材料审核", "租赁材料", false},
        {7, "租赁设备", "租赁设备", "zlsb", "租赁设备审核", "租赁设备", false},
        {8, "材料调拨", "材料调拨", "cldb", "FrmDbSh", "材料调拨", false},
        {9, "总分包合同", "总分包合同", "fbht", "工程合同审核管理", "总(分)包合同", false},
        {10, "总分包合同变更", "总分包合同变更", "fbhtbg", "工程合同变更审核管理", "总(分)包合同变更", false},
        {11, "总分包合同奖励", "总分包合同奖励", "fbhtjl", "工程合同奖励审核管理", "总(分)包合同奖励", false},
        {12, "总分包合同索赔", "总分包合同索赔", "fbhtsp", "工程合同索赔审核管理", "总(分)包合同索赔", false},
        {13, "总分包合同计量计价", "总分包合同计量计价", "fbhtjljj", "FrmJjjlSh", "总(分)包合同计量计价", false},
        {14, "总分包合同付款", "总分包合同付款", "fbhtfk", "工程合同付款审核管理", "总(分)包合同付款", false},
        {15, "总分包合同结算", "总分包合同结算", "fbhtjs", "工程合同结算审核管理", "总(分)包合同结算", false},
        {16, "供销采购合同", "供销采购合同", "gxht", "供销合同审核管理", "供销合同", false},
        {17, "供销采购合同付款", "供销采购合同付款", "gxhtfk", "供销合同付款审核管理", "供销合同付款", false},
        {18, "供销采购合同结算", "供销采购合同结算", "gxhtjs", "供销合同结算审核管理", "供销合同结算", false},
        {19, "供应商付款", "供应商付款", "gysfk", "FrmGysFkSh1", "供应商(无合同)付款", false},
        {20, "供应商结算", "供应商结算", "gysjs", "FrmGysJsSh1", "供应商(无合同)结算", false},
        {21, "运力", "运力", "yl", "运力审核", "运力", false},
        {22, "其他支出", "其它支出", "qtzc", "其它支出审核管理", "其他支出", false},
        {23, "员工工资", "员工工资", "gz", "FrmGzSh1", "员工工资", false},
        {24, "员工工资结算", "员工工资结算", "gzjs", "FrmGzJsSh1", "员工工资结算", false},
        {25, "借款", "借款", "jk", "FrmJkSh1", "借款", false},
        {26, "还款", "还款", "hk", "FrmHkSh1", "还款", false},
        {27, "奖惩", "奖惩", "fk", "FrmFkSh1", "罚款", false, "奖惩"},
        {28, "收款", "收款", "sk", "收款审核与反审核", "收款", false},
        {29, "银行存取款", "银行存取款", "yhcqk", "银行存取款审核", "银行存取款", false},
        {30, "银行转账", "银行转账", "yhzz", "银行转账审核", "银行转账", true},
        {31, "员工考勤", "员工考勤", "ygkq", "", "", true},
        {32, "节材确认", "节材确认", "jcqr", "FrmJcQrSh", "节材确认", true},
    };

    // table, key, site, date, maker, owner, tag, depth function, entry right,
    // rejected item text, entry window (the work centre's tables)
    const Docs docs[] = {
        {"采购计划表", "编号", "工地名称", "日期", "计划人", "计划人", "JH", "采购计划", "采购计划管理",
         "采购计划审核未通过", "采购计划管理"},
        {"材料预算表", "编号", "工地名称", "日期", "预算人", "预算人", "YS", "材料预算", "预算管理",
         "材料预算审核未通过", "材料预算管理"},
        {"材料入库表", "编号", "工地名称", "日期", "制单人", "制单人", "RK", "材料入库", "材料入库管理",
         "材料入库审核未通过", "建材入库登记"},
        {"大材直进直出表", "编号", "工地名称", "日期", "制单人", "制单人", "DC", "材料直进直出", "材料直进直出管理",
         "材料直进直出审核未通过", "大材直进直出管理"},
        {"材料出库表", "编号", "工地名称", "日期", "制单人", "制单人", "CK", "材料出库", "材料出库管理",
         "材料出库审核未通过", "大材出库登记"},
        {"租赁明细表", "编号", "工地名称", "日期", "制单人", "制单人", "CLZL", "租赁材料", "租赁材料出入库管理",
         "租赁材料审核未通过", "租赁材料管理"},
        {"设备租赁表", "编号", "工地名称", "日期", "制单人", "制单人", "SBZL", "租赁设备", "租赁设备管理",
         "租赁设备审核未通过", "租赁机械设备管理"},
        {"材料调拨表", "编号", "调出工地名称", "日期", "制单人", "制单人", "DB", "材料调拨", "原材料调拨管理",
         "材料调拨审核未通过", "FrmDb"},
        {"合同表", "编号", "工程名称", "签订日期", "制单人", "制单人", "HT", "总(分)包合同", "总分包合同登记管理",
         "总(分)包合同审核未通过", "工程合同"},
        {"合同变更表", "合同编号", "工地名称", "日期", "制单人", "项目经理", "HB", "总(分)包合同变更",
         "总分包合同变更管理", "总(分)包合同变更审核未通过", "工程合同变更管理"},
        {"合同奖励表", "合同编号", "工地名称", "日期", "制单人", "项目经理", "HJ", "总(分)包合同奖励",
         "总分包合同奖励管理", "总(分)包合同奖励审核未通过", "工程合同奖励管理"},
        {"合同索赔表", "合同编号", "工地名称", "日期", "制单人", "项目经理", "HP", "总(分)包合同索赔",
         "总分包合同索赔管理", "总(分)包合同索赔审核未通过", "工程合同索赔管理"},
        {"合同计量计价表", "编号", "工地名称", "计价日期", "制单人", "制单人", "HTJJ", "总(分)包合同计量",
         "总分包合同计量计价管理", "总(分)包合同计量计价审核未通过", "FrmJjJl"},
        {"合同付款表", "合同编号", "工地名称", "日期", "制单人", "制单人", "HF", "总(分)包合同付款",
         "总分包合同付款管理", "总(分)包合同付款审核未通过", "工程合同付款管理"},
        {"合同结算表", "合同编号", "工地名称", "结算日期", "制单人", "制单人", "HS", "总(分)包合同结算",
         "总分包合同结算管理", "总(分)包合同结算审核未通过", "工程合同结算管理"},
        {"供销合同表", "编号", "工地名称", "日期", "制单人", "制单人", "GX", "供销(采购)合同", "供销(采购)合同管理",
         "供销(采购)合同审核未通过", "供销合同"},
        {"供应商帐目明细", "工资编号", "工地名称", "日期", "经办人", "经办人", "GHF", "供销(采购)合同付款",
         "供销(采购)合同付款管理", "供销(采购)合同付款审核未通过", "供销合同付款管理"},
        {"供应商结算表", "编号", "工地名称", "结算日期", "经办人", "经办人", "GS", "供销(采购)合同结算",
         "供销(采购)合同结算管理", "供销(采购)合同结算审核未通过", "供销合同结算管理"},
        {"供应商帐目明细", "工资编号", "工地名称", "日期", "经办人", "经办人", "GF", "供应商付款",
         "供应商(无合同)付款管理", "供应商(无合同)付款审核未通过", "FrmGysfk"},
        {"供应商结算表", "编号", "工地名称", "结算日期", "经办人", "经办人", "GS", "供应商结算",
         "供应商(无合同)货款结算", "供应商(无合同)结算审核未通过", "结算查询"},
        {"运力明细表", "编号", "工地名称", "日期", "制单人", "制单人", "YL", "运力", "运力管理", "运力审核未通过",
         "运输登记"},
        {"其它支出表", "编号", "工地名称", "日期", "制单人", "制单人", "QT", "其它支出", "其它支出管理",
         "其它支出审核未通过", "其它支出登记"},
        {"工资表", "工资编号", "工地名称", "日期", "经办人", "经办人", "GZ", "员工工资", "员工工资管理",
         "员工工资审核未通过", "FrmGz"},
        {"员工工资结算表", "编号", "工地名称", "结算日期", "经办人", "经办人", "GZJ", "员工工资结算",
         "员工工资结算管理", "员工工资结算审核未通过", "工资结算"},
        {"借款表", "编号", "工地名称", "日期", "经办人", "经办人", "JK", "借款", "借款管理", "借款审核未通过",
         "FrmJk"},
        {"还款表", "编号", "工地名称", "日期", "经办人", "经办人", "HK", "还款", "还款管理", "还款审核未通过",
         "FrmHk"},
        {"罚款表", "编号", "工地名称", "日期", "经办人", "经办人", "FK", "奖惩", "奖惩管理", "奖惩审核未通过",
         "罚款单"},
        {"入帐表", "编号", "工地名称", "日期", "制单人", "制单人", "SK", "收款", "收款管理", "收款审核未通过",
         "入帐登记"},
        {"银行存款表", "编号", "工地名称", "日期", "制单人", "制单人", "CQK", "银行存取款", "银行存款取款管理",
         "银行存取款审核未通过", "银行帐管理"},
        {"银行转账表", "编号", "", "日期", "制单人", "制单人", "YHZZ", "银行转账", "银行转账管理",
         "银行转账审核未通过", "银行转账管理"},
        {"员工考勤表", "编号", "工地名称", "日期", "制单人", "制单人", "", "员工考勤", "员工考勤审核管理",
         "员工考勤审核未通过", ""},
        {"节材确认表", "编号", "工地名称", "日期", "经办人", "经办人", "JC", "节材确认", "节材确认管理",
         "节材确认审核未通过", "FrmJcQrd"},
    };
    // The message when a reopened document is gone ("" where the window says nothing).
    const QString reopen[] = {M2, M2, M2, M2, M2, M2, M2, M2, M2, M1, M1, M1, M1, M1, M1, M2,
                              M1, {}, M1, {}, M2, M2, M2, M2, M1, M1, M1, M2, M1, M1, {}, M2};
    for (int i = 0; i < kinds.size(); ++i)
        setDocs(kinds[i], docs[i], reopen[i]);

    for (AuditKind& k : kinds) {
        if (k.index == 1 || k.index == 2)
            k.auditStore = AuditStore::SideTable;
        if (k.index == 10 || k.index == 11 || k.index == 12 || k.index == 14)
            k.subKeyColumn = QStringLiteral("机器编号");
        if (k.index == 14 || k.index == 15 || k.index == 17 || k.index == 18)
            k.extraCondition = ExtraCondition::ContractSet;
        if (k.index == 19 || k.index == 20)
            k.extraCondition = ExtraCondition::ContractEmpty;
    }
    kinds[2].priceHideFunction = QStringLiteral("材料入库价格隐藏");
    kinds[3].priceHideFunction = QStringLiteral("材料直进直出价格隐藏");
    kinds[4].priceHideFunction = QStringLiteral("材料出库价格隐藏");

    // Procurement plans.
    AuditKind& plan = kinds[0];
    plan.withdrawQuestion = QStringLiteral("您确认要删除该条计划的审核吗！");
    plan.noDocumentMessage = QStringLiteral("计划单号不能为空，请选择您要审核的采购计划！");
    plan.nextLevelRefusals = refusals({"该计划二级审核已经通过，无法反审核一级！", "该计划三级审核已经通过，无法反审核二级！",
                                       "该计划四级审核过，无法反审核三级！", "该计划五级审核过，无法反审核四级！",
                                       "该计划六级审核过，无法反审核五级！"});
    plan.searchColumns = {QStringLiteral("编号"), QStringLiteral("工地名称")};

    // Material budgets: settled once a saving confirmation has counted a line.
    AuditKind& budget = kinds[1];
    budget.settled = {SettledRule::Type::Rule, {}};
    budget.withdrawQuestion = QStringLiteral("您确认要删除该条计划的审核吗！");
    budget.noDocumentMessage = QStringLiteral("计划单号不能为空，请选择您要审核的采购计划！");
    budget.nextLevelRefusals = refusals({"该计划二级级审核已经通过，无法反审核一级！",
                                         "该计划三级审核已经通过，无法反审核二级！", "该计划四级审核过，无法反审核三级！",
                                         "该计划五级审核过，无法反审核四级！", "该计划六级审核过，无法反审核五级！"});

    // Receipt notes: a settled note keeps its approvals.
    AuditKind& receipt = kinds[2];
    receipt.settled = {SettledRule::Type::OwnFlag, QStringLiteral("结算标志")};
    receipt.settledBlocksWithdrawal = true;
    receipt.settledRefusal = QStringLiteral("该单据已经结算过，无法删除！");
    receipt.withdrawQuestion = QStringLiteral("您确认要删除该条审核吗！");
    receipt.noDocumentMessage = QStringLiteral("请在待审核列表里选择要审核的入库单！");
    receipt.nextLevelRefusals = refusals({"该入库二级审核已经通过，无法反审核一级！",
                                          "该入库三级审核已经通过，无法反审核二级！", "该入库四级审核过，无法反审核三级！",
                                          "该入库五级审核过，无法反审核四级！", "该入库六级审核过，无法反审核五级！"});

    // Supply contracts: a settled contract keeps its approvals; withdrawing
    // level 1 clears level 2 as well.
    AuditKind& contract = kinds[15];
    contract.settled = {SettledRule::Type::OwnFlag, QStringLiteral("结算标志")};
    contract.settledBlocksWithdrawal = true;
    contract.settledRefusal = QStringLiteral("该合同已经结算无法进行反审核！");
    contract.minLevelsWithdrawn = 2;
    contract.withdrawQuestion = QStringLiteral("您确认要删除该条合同审核吗！");
    contract.noDocumentMessage = QStringLiteral("合同编号不能为空，请选择您要审核的供销合同！");
    contract.nextLevelRefusals =
        refusals({"该合同二级审核已经通过，该级别无法反审核一级！", "该合同三级审核已经通过，该级别无法反审核二级！",
                  "该合同四级审核已经通过，该级别无法反审核三级！", "该合同五级审核已经通过，该级别无法反审核四级！",
                  "该合同六级审核已经通过，该级别无法反审核五级！"});
    contract.searchColumns = {QStringLiteral("编号"), QStringLiteral("甲方"), QStringLiteral("乙方"),
                              QStringLiteral("工地名称")};
    // Issue notes: stock moves at save, so the audit posts nothing.
    AuditKind& issue = kinds[4];
    issue.historyByTag = true;
    issue.withdrawQuestion = QStringLiteral("您确认要删除该条审核吗！");
    issue.noDocumentMessage = QStringLiteral("请在待审核列表里选择要审核的出库单！");
    issue.nextLevelRefusals = refusals({"该单据二级审核已经通过，无法反审核一级！",
                                        "该单据三级审核已经通过，无法反审核二级！", "该单据四级已经通过，无法反审核三级！",
                                        "该单据五级已经通过，无法反审核四级！", "该单据六级已经通过，无法反审核五级！"});
    // Direct deliveries: the last approval of a paid delivery books its
    // funds-flow row; a settled delivery keeps its approvals.
    AuditKind& direct = kinds[3];
    direct.settled = {SettledRule::Type::OwnFlag, QStringLiteral("结算标志")};
    direct.settledBlocksWithdrawal = true;
    direct.settledCheckedFirst = true;
    direct.settledRefusal = QStringLiteral("该单据已经结算，无法反审核！");
    direct.withdrawQuestion = QStringLiteral("您确认要删除该条审核吗！");
    direct.noDocumentMessage = QStringLiteral("编号不能为空，请选择您要审核的直进直出单！");
    direct.nextLevelRefusals = refusals({"该单据二级审核已经通过，无法反审核一级！",
                                         "该单据三级审核已经通过，无法反审核二级！", "该单据四级已经通过，无法反审核三级！",
                                         "该单据五级已经通过，无法反审核四级！", "该单据六级已经通过，无法反审核五级！"});
    direct.searchColumns = {QStringLiteral("编号"), QStringLiteral("工地名称")};
    // Transfers: stock moves at save, so the audit posts nothing.
    AuditKind& transfer = kinds[7];
    transfer.historyByTag = true;
    transfer.withdrawQuestion = QStringLiteral("您确认要删除该条审核吗！");
    transfer.noDocumentMessage = QStringLiteral("编号不能为空，请选择您要审核的调拨单！");
    transfer.nextLevelRefusals = refusals({"该调拨二级审核已经通过，无法反审核一级！",
                                           "该调拨三级审核已经通过，无法反审核二级！", "该调拨四级审核过，无法反审核三级！",
                                           "该调拨五级审核过，无法反审核四级！", "该调拨六级审核过，无法反审核五级！"});
    // Saving confirmations: the shares come into force with the slip.
    AuditKind& saving = kinds[31];
    saving.withdrawQuestion = QStringLiteral("您确认要删除该条审核吗！");
    saving.noDocumentMessage = QStringLiteral("请在待审核列表里选择要审核的节材确认单！");
    saving.nextLevelRefusals = refusals({"该单据二级审核已经通过，无法反审核一级！",
                                         "该单据三级审核已经通过，无法反审核二级！", "该单据四级已经通过，无法反审核三级！",
                                         "该单据五级已经通过，无法反审核四级！", "该单据六级已经通过，无法反审核五级！"});
    // Rental material notes: stock moves at save, so the audit posts nothing;
    // a settled note keeps its approvals. Their numbers ("ZL") are shared with
    // the equipment rentals, so the history reads the CLZL rows only.
    AuditKind& rental = kinds[5];
    rental.historyByTag = true;
    rental.settled = {SettledRule::Type::OwnFlag, QStringLiteral("结算标志")};
    rental.settledBlocksWithdrawal = true;
    rental.settledRefusal = QStringLiteral("该单据已经结算过，无法删除！");
    rental.withdrawQuestion = QStringLiteral("您确认要删除该条审核吗！");
    rental.noDocumentMessage = QStringLiteral("编号不能为空，请选择您要审核的租赁单！");
    rental.nextLevelRefusals = refusals({"该租赁材料二级审核已经通过，无法反审核一级！",
                                         "该租赁材料三级审核已经通过，无法反审核二级！", "该租赁材料四级审核过，无法反审核三级！",
                                         "该租赁材料五级审核过，无法反审核四级！", "该租赁材料六级审核过，无法反审核五级！"});
    // Rented machinery: a settled note keeps its approvals; the auditor sets
    // how it is paid with his decision.
    AuditKind& machinery = kinds[6];
    machinery.settled = {SettledRule::Type::OwnFlag, QStringLiteral("结算标志")};
    machinery.settledBlocksWithdrawal = true;
    machinery.settledRefusal = QStringLiteral("该单据已经结算过，无法删除！");
    machinery.withdrawQuestion = QStringLiteral("您确认要删除该条审核吗！");
    machinery.noDocumentMessage = QStringLiteral("编号不能为空，请选择您要审核的调拨单！");
    machinery.nextLevelRefusals =
        refusals({"该租赁设备二级审核已经通过，无法反审核一级！", "该租赁设备三级审核已经通过，无法反审核二级！",
                  "该租赁设备四级审核过，无法反审核三级！", "该租赁设备五级审核过，无法反审核四级！",
                  "该租赁设备六级审核过，无法反审核五级！"});
    machinery.decisionColumns = {QStringLiteral("付款方式"), QStringLiteral("银行"), QStringLiteral("银行账号")};
    machinery.searchColumns = {QStringLiteral("编号"), QStringLiteral("工地名称")};
    machinery.keepsLogOnDelete = true;
    // Transport jobs: as machinery, the account column spelt 银行帐号.
    AuditKind& transport = kinds[20];
    transport.settled = {SettledRule::Type::OwnFlag, QStringLiteral("结算标志")};
    transport.settledBlocksWithdrawal = true;
    transport.settledRefusal = QStringLiteral("该单据已经结算过，无法删除！");
    transport.withdrawQuestion = QStringLiteral("您确认要删除该条支出审核吗！");
    transport.noDocumentMessage = QStringLiteral("支出机器编号不能为空，请选择您要审核的运力单！");
    transport.nextLevelRefusals =
        refusals({"该支出单二级审核已经通过，无法反审核一级！", "该支出单三级审核已经通过，无法反审核二级！",
                  "该支出单四级审核已经通过，无法反审核三级！", "该支出单五级审核已经通过，无法反审核四级！",
                  "该支出单六级审核已经通过，无法反审核五级！"});
    transport.decisionColumns = {QStringLiteral("付款方式"), QStringLiteral("银行"), QStringLiteral("银行帐号")};
    transport.searchColumns = {QStringLiteral("编号"), QStringLiteral("工地名称")};
    transport.keepsLogOnDelete = true;
    return kinds;
}

} // namespace

QString AuditKind::entryText(int level) const
{
    return menuWord + auditLevelSuffix(level);
}

QString AuditKind::rightName(int level) const
{
    return auditRightName(rightWord, level);
}

QString AuditKind::entryKey(int level) const
{
    return keyStem + QString::number(level);
}

QString AuditKind::caption(int level) const
{
    return captionWord.isEmpty() ? QString() : captionWord + auditLevelSuffix(level);
}

QString AuditKind::launcherCaption(int level) const
{
    if (launcherCaptionWord.isEmpty())
        return caption(level);
    return launcherCaptionWord + auditLevelSuffix(level);
}

bool AuditKind::resetsIdle(int level) const
{
    if (window.isEmpty())
        return false;
    return !(keepsIdleAboveLevel1 && level > 1);
}

QString AuditKind::nextLevelRefusal(int level, int depth) const
{
    for (const LevelRefusal& r : nextLevelRefusals)
        if (r.level == level && depth >= r.depthFrom && depth <= r.depthTo)
            return r.text;
    return auditLevelSuffix(level + 1).chopped(2) + QStringLiteral("审核已经通过，无法反审核") +
           auditLevelSuffix(level).chopped(3) + QStringLiteral("级！");
}

const QVector<AuditKind>& auditKinds()
{
    static const QVector<AuditKind> kinds = build();
    return kinds;
}

const AuditKind* auditKindByKey(const QString& entryKey, int* level)
{
    for (const AuditKind& k : auditKinds())
        for (int l = 1; l <= 6; ++l)
            if (k.entryKey(l) == entryKey) {
                if (level)
                    *level = l;
                return &k;
            }
    return nullptr;
}

const AuditKind* auditKindByWindow(const QString& window)
{
    for (const AuditKind& k : auditKinds())
        if (!window.isEmpty() && k.window == window)
            return &k;
    return nullptr;
}

} // namespace yq

namespace yq {

const AuditKind* auditKindByTag(const QString& logTag, const QString& table)
{
    for (const AuditKind& k : auditKinds())
        if (!logTag.isEmpty() && k.logTag == logTag && (table.isEmpty() || k.table == table))
            return &k;
    return nullptr;
}

const AuditKind* auditKindByRejectedText(const QString& itemText)
{
    for (const AuditKind& k : auditKinds())
        if (k.rejectedItemText == itemText)
            return &k;
    return nullptr;
}

const AuditKind* auditKindByIndex(int index)
{
    for (const AuditKind& k : auditKinds())
        if (k.index == index)
            return &k;
    return nullptr;
}

} // namespace yq
