-- Fixed-asset purchases ("ZC" numbers), one row each; the row is also the asset's master record.
-- 已提折旧 and 状态 (1: in use on a site) are kept by the site-use records; 结算标志 and
-- 结算日期 by the supplier settlement.
CREATE TABLE 固定资产管理表 (
    编号 TEXT NOT NULL UNIQUE,
    日期 DATE,
    票据号码 TEXT,
    供应商名称 TEXT,
    资产名称 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM,
    单价 NUM,
    金额 NUM,
    付款标志 TEXT,
    付款方式 TEXT,
    已提折旧 NUM DEFAULT 0,
    备注 TEXT,
    状态 INT DEFAULT 0,
    银行 TEXT,
    银行帐号 TEXT,
    工地名称 TEXT,
    结算标志 FLAG DEFAULT 0,
    结算日期 DATE
);
CREATE INDEX ix_固定资产管理表_工地名称_供应商名称 ON 固定资产管理表 (工地名称, 供应商名称);
