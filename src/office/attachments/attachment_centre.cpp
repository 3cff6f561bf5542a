#include "office/attachments/attachment_centre.h"

#include "session/session.h"

namespace yq::office {

namespace {

struct Area {
    const char* text;
    const char* key;
    QList<std::pair<const char*, const char*>> functions; // text, prefix (nullptr: none)
};

QList<CentreNode> buildTree()
{
    const Area areas[] = {
        {"项目开拓", "Kt", {{"立项管理", "XM"}}},
        {"合同管理", "Ht",
         {{"总分包合同登记管理", "FBHT"}, {"总分包合同变更管理", "HB"}, {"总分包合同索赔管理", "HP"},
          {"总分包合同奖励管理", "HJ"}, {"总分包合同计价计量管理", "HTJJ"}, {"供销采购合同管理", "GXHT"}}},
        {"预算管理", "Ys", {{"预算管理", "YS"}}},
        {"计划管理", "Jh", {{"计划管理", "JH"}}},
        {"材料管理", "Cl",
         {{"材料入库管理", "RK"}, {"材料直进直出管理", "ZJK"}, {"材料出库管理", "CK"}, {"材料租赁管理", "ZL"},
          {"材料调拨管理", "DB"}}},
        {"机械管理", "Jx", {{"租赁设备管理", "SBZL"}, {"固定资产购置管理", "ZC"}, {"运力管理", "YL"}}},
        {"资金管理", "Zj",
         {{"员工工资管理", "GZ"}, {"收款管理", "SK"}, {"付款进度设置", "FKJD"}, {"供应商(无合同)付款管理", "FK"},
          {"供应商(无合同)货款结算", "GJS"}, {"供销(采购)合同付款管理", "FK"}, {"供销(采购)合同结算管理", "GJS"},
          {"总分包合同付款管理", "HF"}, {"总分包合同结算管理", "HS"}, {"借款管理", "JK"}, {"还款管理", "HK"},
          {"奖惩管理", "FAK"}, {"其它支出管理", "QT"}, {"银行存取款管理", "CQK"}, {"银行转账管理", "YHZZ"},
          {"发票管理", nullptr}, {"汇票管理", nullptr}}},
        {"办公管理", "Bg",
         {{"信息发布管理", "NEWS"}, {"文件管理", nullptr}, {"证照管理", nullptr}, {"节材确认管理", "JC"}}},
        {"现场管理", "Xc",
         {{"进度管理", "JD"}, {"施工日志管理", nullptr}, {"质量检查管理", "ZL"}, {"会议纪要管理", "HY"}}},
    };
    QList<CentreNode> nodes;
    for (const Area& a : areas) {
        const int parent = int(nodes.size());
        nodes.append({QString::fromUtf8(a.text), QString::fromUtf8(a.key), true, -1, std::nullopt});
        const QString letters = QString::fromUtf8(a.key) == QStringLiteral("Kt") ? QStringLiteral("Ry")
                                                                                   : QString::fromUtf8(a.key);
        int place = 0;
        for (const auto& [text, prefix] : a.functions) {
            CentreNode n{QString::fromUtf8(text), letters + QString::number(++place), false, parent, std::nullopt};
            if (prefix)
                n.prefix = QString::fromUtf8(prefix);
            nodes.append(n);
        }
    }
    return nodes;
}

} // namespace

const QList<CentreNode>& attachmentCentreTree()
{
    static const QList<CentreNode> tree = buildTree();
    return tree;
}

std::optional<QString> centrePrefix(const QString& nodeText)
{
    for (const CentreNode& n : attachmentCentreTree())
        if (!n.area && n.text == nodeText)
            return n.prefix;
    return std::nullopt;
}

std::optional<AttachmentFilter> centreNodeFilter(const Session& session, const QString& nodeText,
                                                 const QString& siteText)
{
    const std::optional<QString> prefix = centrePrefix(nodeText);
    if (!prefix)
        return std::nullopt;
    const QString site = siteText.trimmed();
    AttachmentFilter f;
    f.sites = site.isEmpty() ? session.sites.sites() : QStringList{site};
    f.idPrefix = *prefix;
    return f;
}

AttachmentFilter centreNameFilter(const Session& session, const QString& nameText)
{
    AttachmentFilter f;
    f.sites = session.sites.sites();
    f.nameContains = nameText.trimmed();
    return f;
}

} // namespace yq::office
