-- Transport jobs ("YL" numbers), one row each. 姓名 is the carrier; 付款标志 1 paid, 0 unpaid.
CREATE TABLE 运力明细表 (
    编号 TEXT NOT NULL UNIQUE,
    日期 DATE,
    姓名 TEXT,
    始发地 TEXT,
    目的地 TEXT,
    数量 NUM,
    运力工具 TEXT,
    备注 TEXT,
    工地名称 TEXT,
    单价 NUM,
    金额 NUM,
    付款标志 FLAG DEFAULT 0,
    单位 TEXT,
    付款方式 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    经办人 TEXT,
    制单人 TEXT,
    @AUDIT,
    结算标志 FLAG DEFAULT 0,
    结算日期 DATE
);
CREATE INDEX ix_运力明细表_工地名称_日期 ON 运力明细表 (工地名称, 日期);
CREATE INDEX ix_运力明细表_姓名 ON 运力明细表 (姓名);
