-- Other expenses: one row per voucher ("QT" numbers), in the column order the register lists them.
-- 冲销金额 is the part offset against the handler's loans.
CREATE TABLE 其它支出表 (
    编号 TEXT NOT NULL UNIQUE,
    日期 DATE,
    费用 NUM,
    事由 TEXT,
    工地名称 TEXT,
    项目 TEXT,
    付款方式 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    经办人 TEXT,
    制单人 TEXT,
    审核状态 TEXT,
    审核人 TEXT,
    审核日期 DATE,
    审核意见 TEXT,
    审核状态2 TEXT,
    审核人2 TEXT,
    审核日期2 DATE,
    审核意见2 TEXT,
    状态 INT DEFAULT 0,
    级别 INT DEFAULT 0,
    审核状态3 TEXT,
    审核人3 TEXT,
    审核日期3 DATE,
    审核意见3 TEXT,
    审核状态4 TEXT,
    审核人4 TEXT,
    审核日期4 DATE,
    审核意见4 TEXT,
    冲销标志 FLAG DEFAULT 0,
    冲销金额 NUM DEFAULT 0,
    审核状态5 TEXT,
    审核人5 TEXT,
    审核日期5 DATE,
    审核意见5 TEXT,
    审核状态6 TEXT,
    审核人6 TEXT,
    审核日期6 DATE,
    审核意见6 TEXT
);
CREATE INDEX ix_其它支出表_工地名称_日期 ON 其它支出表 (工地名称, 日期);

-- The catalogue of expense items (类别 "其它支出") and income items (类别 "入帐"); documents store
-- the item's 名称 in their 项目 column. 名称 is unique over both categories.
CREATE TABLE 综合项目表 (
    编号 ID,
    类别 TEXT,
    二级科目 TEXT,
    名称 TEXT
);
CREATE INDEX ix_综合项目表_类别 ON 综合项目表 (类别);
CREATE INDEX ix_综合项目表_名称 ON 综合项目表 (名称);
