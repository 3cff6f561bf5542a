-- Funds-flow ledger, loans and repayments.

-- Every money movement of the company. Rows with 交易方式 "现金" form a site's cash box,
-- all others the journal of the account in 银行帐号. A document's rows are found only by 单据编号
-- (several rows may share one number), so there is no key of our own.
CREATE TABLE 资金流水表 (
    日期 DATE,
    摘要 TEXT,
    借方金额 NUM,
    贷方金额 NUM,
    交易方式 TEXT,
    单据编号 TEXT,
    银行帐号 TEXT,
    工地名称 TEXT
);
CREATE INDEX ix_资金流水表_单据编号 ON 资金流水表 (单据编号);
CREATE INDEX ix_资金流水表_工地名称_日期 ON 资金流水表 (工地名称, 日期);
CREATE INDEX ix_资金流水表_银行帐号_日期 ON 资金流水表 (银行帐号, 日期);

-- Loans, one row per voucher ("JK" numbers). Written by the direct ledger (no 部门, no audit columns)
-- and by the audited loan windows. Two copies drawing the same number must collide, hence UNIQUE.
CREATE TABLE 借款表 (
    编号 TEXT NOT NULL UNIQUE,
    日期 DATE,
    借款类别 TEXT,
    借款人 TEXT,
    借款金额 NUM,
    大写 TEXT,
    借款方式 TEXT,
    经办人 TEXT,
    工地名称 TEXT,
    备注 TEXT,
    标志 FLAG DEFAULT 0,
    银行 TEXT,
    银行帐号 TEXT,
    部门 TEXT,
    @AUDIT
);
CREATE INDEX ix_借款表_工地名称 ON 借款表 (工地名称);
CREATE INDEX ix_借款表_借款人 ON 借款表 (借款人);

-- Repayments, one row per voucher ("HK" numbers); same layout as loans without 标志.
CREATE TABLE 还款表 (
    编号 TEXT NOT NULL UNIQUE,
    日期 DATE,
    还款类别 TEXT,
    还款人 TEXT,
    还款金额 NUM,
    大写 TEXT,
    还款方式 TEXT,
    经办人 TEXT,
    工地名称 TEXT,
    备注 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    部门 TEXT,
    @AUDIT
);
CREATE INDEX ix_还款表_工地名称 ON 还款表 (工地名称);
CREATE INDEX ix_还款表_还款人 ON 还款表 (还款人);
