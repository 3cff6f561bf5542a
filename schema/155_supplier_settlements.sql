-- Supplier settlements, outside contracts and of supply contracts.

-- One row per settlement ("GJS" numbers from one daily sequence for both kinds). An empty or null
-- 合同编号 marks a settlement outside contracts. Payments of kind "结算付款" carry its 编号 in
-- 供应商帐目明细.结算编号 and set 付款标志 "已付" once they reach 结算金额. The settled documents
-- are found by their marks (supplier, site, 结算日期, period), not listed here. The last six
-- columns are deductions of rental contract settlements.
CREATE TABLE 供应商结算表 (
    编号 TEXT NOT NULL PRIMARY KEY,
    合同编号 TEXT,
    类别 TEXT,
    姓名 TEXT,
    入库未付款金额 NUM,
    已付款金额 NUM,
    结算金额 NUM,
    付款方式 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    备注 TEXT,
    结算日期 DATE,
    工地名称 TEXT,
    付款标志 TEXT,
    开始日期 DATE,
    结束日期 DATE,
    经办人 TEXT,
    @AUDIT,
    优惠天数 NUM,
    上油费 NUM,
    扣件赔偿费 NUM,
    钢管赔偿费 NUM,
    维修费 NUM,
    其它扣款 NUM
);
CREATE INDEX ix_供应商结算表_姓名_工地名称 ON 供应商结算表 (姓名, 工地名称);
CREATE INDEX ix_供应商结算表_工地名称 ON 供应商结算表 (工地名称);
CREATE INDEX ix_供应商结算表_合同编号 ON 供应商结算表 (合同编号);

-- Small-material receipts and direct deliveries of older installations: no window writes them
-- any more; settlements mark them and queries read them. 合同编号 is empty outside contracts.
CREATE TABLE 零星材料入库表 (
    编号 TEXT,
    日期 DATE,
    姓名 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM,
    单价 NUM,
    金额 NUM,
    发票号码 TEXT,
    经手人 TEXT,
    制单人 TEXT,
    付款标志 TEXT,
    付款方式 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    结算标志 INT DEFAULT 0,
    结算日期 DATE,
    工地名称 TEXT,
    合同编号 TEXT,
    状态 INT
);
CREATE INDEX ix_零星材料入库表_合同编号_品名_规格 ON 零星材料入库表 (合同编号, 品名, 规格);

CREATE TABLE 零星材料直进直出表 (
    编号 TEXT,
    日期 DATE,
    姓名 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM,
    单价 NUM,
    金额 NUM,
    发票号码 TEXT,
    经手人 TEXT,
    制单人 TEXT,
    付款标志 TEXT,
    付款方式 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    结算标志 INT DEFAULT 0,
    结算日期 DATE,
    工地名称 TEXT,
    合同编号 TEXT,
    状态 INT,
    施工单位 TEXT,
    领料人 TEXT,
    进度标志 TEXT
);
CREATE INDEX ix_零星材料直进直出表_合同编号_品名_规格 ON 零星材料直进直出表 (合同编号, 品名, 规格);
