-- Rented materials: the movements between lessors and sites.

-- One row per line of a rental note ("ZL" numbers); the note's header repeats on each of its
-- rows. 业务类型 "租" takes material in from the lessor (姓名), "还" gives it back. Rent is never
-- stored: readers compute it from 日期, 总量 and 日租金 (天数 and 总额 live only in report work
-- tables). The supplier price list rewrites 日租金 by lessor and 品名. Settlements set 结算标志 1,
-- so it must start at 0. ID keeps a note's lines in the order they were saved.
CREATE TABLE 租赁明细表 (
    编号 TEXT,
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
    总额 NUM,
    ID ID
);
CREATE INDEX ix_租赁明细表_编号 ON 租赁明细表 (编号);
CREATE INDEX ix_租赁明细表_姓名_品名 ON 租赁明细表 (姓名, 品名);
CREATE INDEX ix_租赁明细表_工地名称_日期 ON 租赁明细表 (工地名称, 日期);
CREATE INDEX ix_租赁明细表_合同编号 ON 租赁明细表 (合同编号);
-- The audit lists' passed notes, latest first (the work centre indexes state and site).
CREATE INDEX ix_租赁明细表_日期 ON 租赁明细表 (日期);
-- What was rented against a plan line: by plan, name and 规格.
CREATE INDEX ix_租赁明细表_计划编号_品名_规格 ON 租赁明细表 (计划编号, 品名, 规格);
CREATE INDEX ix_租赁明细表_品名_规格 ON 租赁明细表 (品名, 规格);
