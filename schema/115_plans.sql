-- Procurement plans: one row per plan line ("JH" numbers); the plan's header columns stand on
-- every line, and the plan lists group the lines by them.
CREATE TABLE 采购计划表 (
    编号 TEXT NOT NULL,
    日期 DATE,
    工地名称 TEXT,
    计划名称 TEXT,
    序号 INT,
    物资类别 TEXT,
    类别2 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM,
    计划单价 NUM,
    计划金额 NUM,
    备注 TEXT,
    计划人 TEXT,
    价格修改标志 FLAG DEFAULT 0,
    价格隐藏标志 FLAG DEFAULT 0,
    计划到货日期 DATE,
    租赁标志 FLAG DEFAULT 0,
    进度标志 TEXT,
    备注2 TEXT
);
CREATE INDEX ix_采购计划表_编号 ON 采购计划表 (编号);
CREATE INDEX ix_采购计划表_工地名称_日期 ON 采购计划表 (工地名称, 日期);
CREATE INDEX ix_采购计划表_工地名称_品名_规格 ON 采购计划表 (工地名称, 品名, 规格);

-- The audit row of a plan ("JH…") or a material budget ("YS…"): exactly one per document.
-- 状态 1: the document is in force.
CREATE TABLE 采购计划审核表 (
    计划编号 TEXT NOT NULL,
    审核状态 TEXT,
    审核状态2 TEXT,
    审核状态3 TEXT,
    审核状态4 TEXT,
    审核状态5 TEXT,
    审核状态6 TEXT,
    审核人 TEXT,
    审核人2 TEXT,
    审核人3 TEXT,
    审核人4 TEXT,
    审核人5 TEXT,
    审核人6 TEXT,
    审核日期 DATE,
    审核日期2 DATE,
    审核日期3 DATE,
    审核日期4 DATE,
    审核日期5 DATE,
    审核日期6 DATE,
    审核意见 TEXT,
    审核意见2 TEXT,
    审核意见3 TEXT,
    审核意见4 TEXT,
    审核意见5 TEXT,
    审核意见6 TEXT,
    状态 INT DEFAULT 0,
    级别 INT DEFAULT 0
);
CREATE INDEX ix_采购计划审核表_计划编号 ON 采购计划审核表 (计划编号);
