-- Suppliers and the supplier payment ledger.

-- Suppliers. Documents and the ledger refer to a supplier by name, vehicles by 编号 (max+1).
-- 类别 is four "0"/"1" kind flags: material, machinery/fixed assets, rental, transport.
-- 付款限额 is a percentage of delivered value; 100 unless set.
CREATE TABLE 原材料供应商 (
    编号 INT NOT NULL PRIMARY KEY,
    类别 TEXT,
    供应商名称 TEXT NOT NULL UNIQUE,
    姓名 TEXT,
    法人职务 TEXT,
    邮政编号 TEXT,
    电话 TEXT,
    地址 TEXT,
    付款限额 NUM DEFAULT 100,
    银行 TEXT,
    银行帐号 TEXT,
    核算标志 FLAG DEFAULT 1,
    信用代码 TEXT,
    票据类型 TEXT,
    税率 TEXT,
    信用评级 TEXT,
    信用更新日期 DATE,
    考核单编号 TEXT
);

-- One row per payment to a supplier ("FK" numbers), with or without a supply contract (合同编号).
-- 姓名 is the supplier name. 结算标志 0 = not yet absorbed by a supplier settlement.
CREATE TABLE 供应商帐目明细 (
    工资编号 TEXT NOT NULL PRIMARY KEY,
    日期 DATE,
    姓名 TEXT,
    供应商类别 TEXT,
    类别 TEXT,
    支取金额 NUM,
    大写 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    票据号码 TEXT,
    备注 TEXT,
    付款类别 TEXT,
    工地名称 TEXT,
    结算编号 TEXT,
    结算标志 FLAG DEFAULT 0,
    结算日期 DATE,
    付款状态 FLAG DEFAULT 0,
    合同编号 TEXT,
    经办人 TEXT,
    @AUDIT,
    进度付款标志 FLAG DEFAULT 0,
    付款进度编号 TEXT,
    进度名称 TEXT,
    付款比例 NUM
);
CREATE INDEX ix_供应商帐目明细_姓名 ON 供应商帐目明细 (姓名);
CREATE INDEX ix_供应商帐目明细_工地名称 ON 供应商帐目明细 (工地名称);
CREATE INDEX ix_供应商帐目明细_合同编号 ON 供应商帐目明细 (合同编号);
CREATE INDEX ix_供应商帐目明细_结算编号 ON 供应商帐目明细 (结算编号);
