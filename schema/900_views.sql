-- Views that come with the database: the site cost summary and the employee debt movements.
-- Each column sums documents in force (状态 1). Columns whose documents have no table yet
-- read 0 until their area adds the table and the sum here.

-- One row per site name with the site's money totals by source; readers take null as 0.
--   materials: dcrkje receipts, dczjje direct deliveries, DbRkJe transfers in, dcckje issues,
--     dctkje returns; DcXfJe, DcZjXfJe receipts and direct deliveries paid at once
--   suppliers: dcwfje, dczjwfje, gys应付je owed; Gys已付Je1 paid outside contracts,
--     Gys已付Je2 paid under supply contracts, Gys所有已付Je all paid
--   wages: yggzje paid by wage payments, YgGzGhje loan repayments deducted there,
--     ygjsje paid by wage settlements, YgJsGhje debts taken over there
--   subcontracts (FbHt…) and main contracts (ZbHt…) of the site, their changes, rewards,
--     claims, valuations, retention and payments; gcskje other money received
--   qtzcje other expenses, gdzczjje1/2 depreciation, ylje/YlWfJe transport,
--     zlsbje/ZlSbWfJe rented equipment, KcFpJe/SjFpJe/kcfpdkje/sjfpdkje invoices
CREATE VIEW 工地成本汇总视图 AS
SELECT
    s.工地名称 AS 工地名称,
    s.预算金额 AS 预算金额,
    cast(0 AS double precision) AS dcrkje,
    cast(0 AS double precision) AS dczjje,
    cast(0 AS double precision) AS DbRkJe,
    (SELECT sum(c.金额) FROM 材料出库表 c WHERE c.工地名称 = s.工地名称 AND c.状态 = 1) AS dcckje,
    cast(0 AS double precision) AS dctkje,
    cast(0 AS double precision) AS DcXfJe,
    cast(0 AS double precision) AS DcZjXfJe,
    cast(0 AS double precision) AS dcwfje,
    cast(0 AS double precision) AS dczjwfje,
    cast(0 AS double precision) AS gys应付je,
    (SELECT sum(p.支取金额) FROM 供应商帐目明细 p
      WHERE p.工地名称 = s.工地名称 AND p.状态 = 1 AND coalesce(p.合同编号, '') = '') AS Gys已付Je1,
    (SELECT sum(p.支取金额) FROM 供应商帐目明细 p
      WHERE p.工地名称 = s.工地名称 AND p.状态 = 1 AND coalesce(p.合同编号, '') <> '') AS Gys已付Je2,
    (SELECT sum(p.支取金额) FROM 供应商帐目明细 p
      WHERE p.工地名称 = s.工地名称 AND p.状态 = 1) AS Gys所有已付Je,
    (SELECT sum(w.支取金额) FROM 工资表 w WHERE w.工地名称 = s.工地名称 AND w.状态 = 1) AS yggzje,
    (SELECT sum(w.借款归还) FROM 工资表 w WHERE w.工地名称 = s.工地名称 AND w.状态 = 1) AS YgGzGhje,
    (SELECT sum(j.结算金额) FROM 员工工资结算表 j WHERE j.工地名称 = s.工地名称 AND j.状态 = 1) AS ygjsje,
    (SELECT sum(j.欠款金额) FROM 员工工资结算表 j WHERE j.工地名称 = s.工地名称 AND j.状态 = 1) AS YgJsGhje,
    (SELECT sum(h.合同金额) FROM 合同表 h
      WHERE h.工程名称 = s.工地名称 AND h.状态 = 1 AND h.合同名称 = '分包合同') AS FbHtJe,
    cast(0 AS double precision) AS FbHtZxJe,
    cast(0 AS double precision) AS FbHtJxJe,
    cast(0 AS double precision) AS FbHtJlJe,
    cast(0 AS double precision) AS FbHtSpJe,
    cast(0 AS double precision) AS FbHtJlJjJe,
    cast(0 AS double precision) AS FbhtJjjlZbj,
    cast(0 AS double precision) AS FbhtZbj,
    cast(0 AS double precision) AS FbhtFkje,
    (SELECT sum(h.合同金额) FROM 合同表 h
      WHERE h.工程名称 = s.工地名称 AND h.状态 = 1 AND h.合同名称 = '总包合同') AS ZbHtJe,
    cast(0 AS double precision) AS ZbHtZxJe,
    cast(0 AS double precision) AS ZbHtJxJe,
    cast(0 AS double precision) AS ZbHtJlJe,
    cast(0 AS double precision) AS ZbHtSpJe,
    cast(0 AS double precision) AS ZbHtJlJjJe,
    cast(0 AS double precision) AS ZbHtJjJlZbj,
    cast(0 AS double precision) AS ZbHtZbj,
    cast(0 AS double precision) AS ZbHtFkJe,
    cast(0 AS double precision) AS gcskje,
    cast(0 AS double precision) AS qtzcje,
    cast(0 AS double precision) AS gdzczjje1,
    cast(0 AS double precision) AS gdzczjje2,
    (SELECT cast(sum(round(round(cast(x.金额 AS numeric), 2) * 100)) / 100.0 AS double precision) FROM 运力明细表 x
      WHERE x.工地名称 = s.工地名称 AND x.状态 = 1) AS ylje,
    (SELECT cast(sum(round(round(cast(x.金额 AS numeric), 2) * 100)) / 100.0 AS double precision) FROM 运力明细表 x
      WHERE x.工地名称 = s.工地名称 AND x.状态 = 1 AND coalesce(x.付款标志, 0) = 0) AS YlWfJe,
    (SELECT cast(sum(round(round(cast(x.金额 AS numeric), 2) * 100)) / 100.0 AS double precision) FROM 设备租赁表 x
      WHERE x.工地名称 = s.工地名称 AND x.状态 = 1) AS zlsbje,
    (SELECT cast(sum(round(round(cast(x.金额 AS numeric), 2) * 100)) / 100.0 AS double precision) FROM 设备租赁表 x
      WHERE x.工地名称 = s.工地名称 AND x.状态 = 1 AND x.付款标志 = '未付') AS ZlSbWfJe,
    cast(0 AS double precision) AS KcFpJe,
    cast(0 AS double precision) AS SjFpJe,
    cast(0 AS double precision) AS kcfpdkje,
    cast(0 AS double precision) AS sjfpdkje
FROM (SELECT 工地名称, max(预算金额) AS 预算金额 FROM 工地名称 GROUP BY 工地名称) s;

-- Debt movements of people at sites, in force only. 类别 "借款": Jkje lent, Hkje repaid (repayment
-- vouchers, repayments deducted in wage payments, debts taken over by wage settlements).
-- "奖励" and "罚款": Jkje booked to be paid with, or deducted from, wages; Hkje the part already
-- taken into wage payments and settlements. The open amount of a category is sum(Jkje) − sum(Hkje).
-- A receipt note or direct delivery in force that writes part of its amount off against its
-- buyer's loan repays it once per document, although the amount stands on every line.
CREATE VIEW YgQk AS
SELECT 工地名称, 借款人 AS 姓名, cast('借款' AS text) AS 类别, 借款金额 AS Jkje, cast(0 AS double precision) AS Hkje
  FROM 借款表 WHERE 状态 = 1 AND 借款类别 = '借出'
UNION ALL
SELECT 工地名称, 还款人, '借款', 0, 还款金额
  FROM 还款表 WHERE 状态 = 1 AND 还款类别 = '收入'
UNION ALL
SELECT 工地名称, 姓名, '借款', 0, 借款归还
  FROM 工资表 WHERE 状态 = 1 AND coalesce(借款归还, 0) <> 0
UNION ALL
SELECT 工地名称, 姓名, '借款', 0, 欠款金额
  FROM 员工工资结算表 WHERE 状态 = 1 AND coalesce(欠款金额, 0) <> 0
UNION ALL
SELECT 工地名称, 姓名, 类别, 金额, 0
  FROM 罚款表 WHERE 状态 = 1 AND 类别 IN ('奖励', '罚款') AND 付款方式 = '工资或结算扣款'
UNION ALL
SELECT 工地名称, 姓名, '奖励', 0, 奖金
  FROM 工资表 WHERE 状态 = 1 AND coalesce(奖金, 0) <> 0
UNION ALL
SELECT 工地名称, 姓名, '奖励', 0, 结算奖励
  FROM 员工工资结算表 WHERE 状态 = 1 AND coalesce(结算奖励, 0) <> 0
UNION ALL
SELECT 工地名称, 姓名, '罚款', 0, 扣款
  FROM 工资表 WHERE 状态 = 1 AND coalesce(扣款, 0) <> 0
UNION ALL
SELECT 工地名称, 姓名, '罚款', 0, 结算扣款
  FROM 员工工资结算表 WHERE 状态 = 1 AND coalesce(结算扣款, 0) <> 0
UNION ALL
SELECT 工地名称, 采购人, '借款', 0, max(冲销金额)
  FROM 材料入库表 WHERE 状态 = 1 AND 冲销标志 = 1
 GROUP BY 编号, 工地名称, 采购人
UNION ALL
SELECT 工地名称, 采购人, '借款', 0, max(冲销金额)
  FROM 大材直进直出表 WHERE 状态 = 1 AND 冲销标志 = 1
 GROUP BY 编号, 工地名称, 采购人;

-- Budget control of a site's materials: one row per stored line, summed by the readers for a
-- site and material (类别, 品名, 规格). 预算数量: controlled lines ("是") of budgets in force;
-- 计划数量: every stored plan line; 入库数量: every stored receipt line and every line
-- delivered straight to site. Branches without grouping, so a filter on site and material
-- reaches each table's own index.
CREATE VIEW ClZh_tj AS
SELECT b.工地名称 AS 工地名称, b.类别 AS 类别, b.品名 AS 品名, b.规格 AS 规格, b.单位 AS 单位,
       b.预算数量 AS 预算数量, cast(0 AS double precision) AS 计划数量, cast(0 AS double precision) AS 入库数量
  FROM 材料预算表 b JOIN 采购计划审核表 a ON a.计划编号 = b.编号
 WHERE a.状态 = 1 AND b.控制标志 = '是'
UNION ALL
SELECT 工地名称, 物资类别, 品名, 规格, 单位, 0, 数量, 0 FROM 采购计划表
UNION ALL
SELECT 工地名称, 类别, 品名, 规格, 单位, 0, 0, 总量 FROM 材料入库表
UNION ALL
SELECT 工地名称, 类别, 品名, 规格, 单位, 0, 0, 总量 FROM 大材直进直出表;

-- Bulk-material use of the sites, one row per stored line of every issue, direct delivery and
-- return note (approved or not): zl the quantity, je the amount. Readers group and filter by
-- site, material and date.
CREATE VIEW 大材出库视图 AS
SELECT 工地名称, 类别, 品名, 规格, 单位, 日期, 总量 AS zl, 金额 AS je FROM 材料出库表;
CREATE VIEW 大材直进直出视图 AS
SELECT 工地名称, 类别, 品名, 规格, 单位, 日期, 总量 AS zl, 金额 AS je FROM 大材直进直出表;
CREATE VIEW 大材退库视图 AS
SELECT 工地名称, 类别, 品名, 规格, 单位, 日期, 总量 AS zl, 金额 AS je FROM 材料退库表;

-- Material movements of the sites, one row per line in force, for the site material summary:
-- zl/je received (receipts, direct deliveries, transfers in to 调入工地名称), zl1/je1 issued
-- (issues, direct deliveries, transfers out of 调出工地名称), zl2/je2 returned (return notes
-- have no audit). Figures a movement does not carry are 0, never null.
CREATE VIEW gccl_tj AS
SELECT 工地名称, 类别, 品名, 规格, 单位, 日期,
       coalesce(总量, 0) AS zl, coalesce(金额, 0) AS je,
       cast(0 AS double precision) AS zl1, cast(0 AS double precision) AS je1,
       cast(0 AS double precision) AS zl2, cast(0 AS double precision) AS je2
  FROM 材料入库表 WHERE 状态 = 1
UNION ALL
SELECT 工地名称, 类别, 品名, 规格, 单位, 日期, coalesce(总量, 0), coalesce(金额, 0),
       coalesce(总量, 0), coalesce(金额, 0), 0, 0
  FROM 大材直进直出表 WHERE 状态 = 1
UNION ALL
SELECT 调入工地名称, 类别, 品名, 规格, 单位, 日期, coalesce(数量, 0), coalesce(金额, 0), 0, 0, 0, 0
  FROM 材料调拨表 WHERE 状态 = 1
UNION ALL
SELECT 工地名称, 类别, 品名, 规格, 单位, 日期, 0, 0, coalesce(总量, 0), coalesce(金额, 0), 0, 0
  FROM 材料出库表 WHERE 状态 = 1
UNION ALL
SELECT 调出工地名称, 类别, 品名, 规格, 单位, 日期, 0, 0, coalesce(数量, 0), coalesce(金额, 0), 0, 0
  FROM 材料调拨表 WHERE 状态 = 1
UNION ALL
SELECT 工地名称, 类别, 品名, 规格, 单位, 日期, 0, 0, 0, 0, coalesce(总量, 0), coalesce(金额, 0)
  FROM 材料退库表;

-- Budget, plan, receipt and use of the sites' materials by progress stage, one row per line:
-- budgets and plans approved in 采购计划审核表; 入库 receipts and direct deliveries in force;
-- 实际 direct deliveries and issues in force less every return. Figures are never null.
CREATE VIEW ClZh_tj1 AS
SELECT b.工地名称 AS 工地名称, b.进度标志 AS 进度标志, b.类别 AS 类别, b.品名 AS 品名, b.规格 AS 规格,
       b.单位 AS 单位,
       coalesce(b.预算数量, 0) AS 预算数量, coalesce(b.预算金额, 0) AS 预算金额,
       cast(0 AS double precision) AS 计划数量, cast(0 AS double precision) AS 计划金额,
       cast(0 AS double precision) AS 入库数量, cast(0 AS double precision) AS 入库金额,
       cast(0 AS double precision) AS 实际数量, cast(0 AS double precision) AS 实际金额
  FROM 材料预算表 b JOIN 采购计划审核表 a ON a.计划编号 = b.编号
 WHERE a.状态 = 1
UNION ALL
SELECT p.工地名称, p.进度标志, p.物资类别, p.品名, p.规格, p.单位, 0, 0,
       coalesce(p.数量, 0), coalesce(p.计划金额, 0), 0, 0, 0, 0
  FROM 采购计划表 p JOIN 采购计划审核表 a ON a.计划编号 = p.编号
 WHERE a.状态 = 1
UNION ALL
SELECT 工地名称, 进度标志, 类别, 品名, 规格, 单位, 0, 0, 0, 0, coalesce(总量, 0), coalesce(金额, 0), 0, 0
  FROM 材料入库表 WHERE 状态 = 1
UNION ALL
SELECT 工地名称, 进度标志, 类别, 品名, 规格, 单位, 0, 0, 0, 0, coalesce(总量, 0), coalesce(金额, 0),
       coalesce(总量, 0), coalesce(金额, 0)
  FROM 大材直进直出表 WHERE 状态 = 1
UNION ALL
SELECT 工地名称, 进度标志, 类别, 品名, 规格, 单位, 0, 0, 0, 0, 0, 0, coalesce(总量, 0), coalesce(金额, 0)
  FROM 材料出库表 WHERE 状态 = 1
UNION ALL
SELECT 工地名称, 进度标志, 类别, 品名, 规格, 单位, 0, 0, 0, 0, 0, 0, -coalesce(总量, 0), -coalesce(金额, 0)
  FROM 材料退库表;
