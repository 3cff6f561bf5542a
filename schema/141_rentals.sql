-- Rented materials taken in ("租") or given back ("还"): one row per line ("ZL" numbers); the
-- note's header and audit columns stand on every line. 姓名 is the lessor. 天数 and 总额 are
-- computed only in the reports' work tables.
CREATE TABLE 租赁明细表 (
    编号 TEXT NOT NULL,
    工地名称 TEXT,
    日期 DATE,
    业务类型 TEXT,
    姓名 TEXT,
    类别2 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM,
    总量 NUM,
    日租金 NUM,
    制单人 TEXT,
    备注 TEXT,
    经办人 TEXT,
    库房名称 TEXT,
    计划编号 TEXT,
    合同编号 TEXT,
    @AUDIT,
    结算标志 FLAG DEFAULT 0,
    结算日期 DATE,
    天数 NUM,
    总额 NUM
);
CREATE INDEX ix_租赁明细表_编号 ON 租赁明细表 (编号);
CREATE INDEX ix_租赁明细表_工地名称_日期 ON 租赁明细表 (工地名称, 日期);
CREATE INDEX ix_租赁明细表_姓名 ON 租赁明细表 (姓名);
