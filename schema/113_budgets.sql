-- Material budgets ("YS" numbers): one row per budget line, the budget's header values repeated
-- on every line. A budget's audit state is its row in 采购计划审核表 under the budget number.
-- 控制标志 "是" puts the line into the site's budget control; 节材确认标志 1 once a
-- material-saving confirmation has covered the line, 节材确认编号 naming that slip.
CREATE TABLE 材料预算表 (
    编号 TEXT NOT NULL,
    日期 DATE,
    工地名称 TEXT,
    预算名称 TEXT,
    序号 INT,
    类别 TEXT,
    类别2 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    预算数量 NUM,
    预算单价 NUM,
    预算金额 NUM,
    备注 TEXT,
    预算人 TEXT,
    进度标志 TEXT,
    控制标志 TEXT,
    节材确认标志 INT DEFAULT 0,
    节材确认编号 TEXT
);
CREATE INDEX ix_材料预算表_编号 ON 材料预算表 (编号);
CREATE INDEX ix_材料预算表_工地名称_日期 ON 材料预算表 (工地名称, 日期);
CREATE INDEX ix_材料预算表_工地名称_品名_规格 ON 材料预算表 (工地名称, 品名, 规格);
CREATE INDEX ix_材料预算表_节材确认编号 ON 材料预算表 (节材确认编号);
