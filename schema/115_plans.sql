-- Procurement plans ("JH" numbers): one row per plan line, the plan's header values and flags
-- repeated on every line. 价格修改标志 1: documents taking the plan's lines keep its unit price;
-- 价格隐藏标志 1: they do not show it; 租赁标志 1: a plan for rented material.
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
    备注2 TEXT,
    -- Never written by a save: the plan queries' print work tables, copies of
    -- this table, carry the arrived and outstanding quantities here.
    到货数量 NUM,
    未到货数量 NUM
);
CREATE INDEX ix_采购计划表_编号 ON 采购计划表 (编号);
CREATE INDEX ix_采购计划表_工地名称_日期 ON 采购计划表 (工地名称, 日期);
CREATE INDEX ix_采购计划表_工地名称_品名_规格 ON 采购计划表 (工地名称, 品名, 规格);

-- The audit side table of plans and of material budgets: one row per plan or budget number
-- ("JH" and "YS" numbers never collide). 状态 1: in force.
CREATE TABLE 采购计划审核表 (
    计划编号 TEXT NOT NULL,
    @AUDIT
);
CREATE UNIQUE INDEX ix_采购计划审核表_计划编号 ON 采购计划审核表 (计划编号);
