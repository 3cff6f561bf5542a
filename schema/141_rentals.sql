-- Rented-material notes ("ZL" numbers): one row per line, the note's header values repeated on
-- every line. 业务类型 "租" takes material in from the lessor (姓名), "还" gives it back; the
-- rental stock moves by 总量, the rent is charged on 总量 × 日租金 per day. 计划编号 and
-- 合同编号 are empty texts when none was chosen. 天数 and 总额 are only filled in the
-- reports' work tables.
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
    结算标志 INT DEFAULT 0,
    结算日期 DATE,
    天数 NUM,
    总额 NUM
);
CREATE INDEX ix_租赁明细表_编号 ON 租赁明细表 (编号);
CREATE INDEX ix_租赁明细表_工地名称_日期 ON 租赁明细表 (工地名称, 日期);
CREATE INDEX ix_租赁明细表_计划编号_品名_规格 ON 租赁明细表 (计划编号, 品名, 规格);
CREATE INDEX ix_租赁明细表_合同编号 ON 租赁明细表 (合同编号);
CREATE INDEX ix_租赁明细表_姓名 ON 租赁明细表 (姓名);
