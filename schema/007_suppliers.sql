-- Suppliers, their vehicles, the material price list and the supplier payment ledger.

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

-- The vehicles of hauliers, numbered 1, 2, … per haulier (供应商编号 = 原材料供应商.编号).
-- The key leads with the haulier: his vehicles are listed and numbered together.
-- A plate belongs to one vehicle only.
CREATE TABLE 运输工具表 (
    编号 INT NOT NULL,
    供应商编号 INT NOT NULL,
    运输工具 TEXT,
    车牌号 TEXT NOT NULL UNIQUE,
    标准货载 NUM,
    运力平均单价 NUM DEFAULT 0,
    PRIMARY KEY (供应商编号, 编号)
);

-- The suppliers' material prices. A price is named by 供应商名称, 品名, 规格 and 品牌; imports may
-- repeat one, so nothing here is unique. For 租赁材料 the price is the daily rent.
-- 编号 and 供应商编号 are filled only by writers outside the supplier window.
CREATE TABLE 材料价格表 (
    供应商名称 TEXT,
    类别 TEXT,
    类别2 TEXT,
    品牌 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    单位平均价格 NUM,
    备注 TEXT,
    厂家 TEXT,
    省份 TEXT,
    城市 TEXT,
    区县 TEXT,
    电话 TEXT,
    编号 INT,
    供应商编号 INT
);
CREATE INDEX ix_材料价格表_供应商名称_品名_规格 ON 材料价格表 (供应商名称, 品名, 规格);
CREATE INDEX ix_材料价格表_品名_规格 ON 材料价格表 (品名, 规格);
CREATE INDEX ix_材料价格表_供应商编号 ON 材料价格表 (供应商编号);

-- One row per payment to a supplier ("FK" numbers), with or without a supply contract (合同编号).
-- 姓名 is the supplier name. 结算标志 0 = not yet absorbed by a supplier settlement.
-- The audit columns are those of every audited document, but 状态 defaults to 1: the old payment
-- tab of the supplier window writes no audit columns and its payments are in force at once; the
-- audited payment windows always write 状态 themselves.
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
    状态 INT DEFAULT 1,
    级别 INT DEFAULT 0,
    审核状态 TEXT,
    审核人 TEXT,
    审核日期 TEXT,
    审核意见 TEXT,
    审核状态2 TEXT,
    审核人2 TEXT,
    审核日期2 TEXT,
    审核意见2 TEXT,
    审核状态3 TEXT,
    审核人3 TEXT,
    审核日期3 TEXT,
    审核意见3 TEXT,
    审核状态4 TEXT,
    审核人4 TEXT,
    审核日期4 TEXT,
    审核意见4 TEXT,
    审核状态5 TEXT,
    审核人5 TEXT,
    审核日期5 TEXT,
    审核意见5 TEXT,
    审核状态6 TEXT,
    审核人6 TEXT,
    审核日期6 TEXT,
    审核意见6 TEXT,
    进度付款标志 FLAG DEFAULT 0,
    付款进度编号 TEXT,
    进度名称 TEXT,
    付款比例 NUM
);
CREATE INDEX ix_供应商帐目明细_姓名 ON 供应商帐目明细 (姓名);
CREATE INDEX ix_供应商帐目明细_工地名称 ON 供应商帐目明细 (工地名称);
CREATE INDEX ix_供应商帐目明细_合同编号 ON 供应商帐目明细 (合同编号);
CREATE INDEX ix_供应商帐目明细_结算编号 ON 供应商帐目明细 (结算编号);
