-- Income vouchers: one row per voucher ("SK" numbers). 项目 is an income item of 综合项目表.
CREATE TABLE 入帐表 (
    编号 TEXT NOT NULL UNIQUE,
    日期 DATE,
    金额 NUM,
    备注 TEXT,
    工地名称 TEXT,
    项目 TEXT,
    收款方式 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    经办人 TEXT,
    制单人 TEXT,
    @AUDIT
);
CREATE INDEX ix_入帐表_工地名称_日期 ON 入帐表 (工地名称, 日期);
