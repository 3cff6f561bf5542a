-- Rented machinery: one row per line of a record ("SBZL" numbers); the record's header and audit
-- columns stand on every line; 行号 keeps the lines in the order they were saved.
-- 供应商名称 is the lessor; 付款标志 holds "已付" or "未付".
CREATE TABLE 设备租赁表 (
    编号 TEXT NOT NULL,
    工地名称 TEXT,
    日期 DATE,
    供应商名称 TEXT,
    付款标志 TEXT,
    付款方式 TEXT,
    银行 TEXT,
    银行账号 TEXT,
    经办人 TEXT,
    制单人 TEXT,
    备注 TEXT,
    设备名称 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM,
    计价方式 TEXT,
    单价 NUM,
    计价数量 NUM,
    起租日期 DATE,
    结束日期 DATE,
    金额 NUM,
    @AUDIT,
    合同编号 TEXT,
    结算标志 FLAG DEFAULT 0,
    结算日期 DATE,
    行号 INT
);
CREATE INDEX ix_设备租赁表_编号 ON 设备租赁表 (编号);
CREATE INDEX ix_设备租赁表_工地名称_日期 ON 设备租赁表 (工地名称, 日期);
CREATE INDEX ix_设备租赁表_供应商名称 ON 设备租赁表 (供应商名称);
CREATE INDEX ix_设备租赁表_合同编号 ON 设备租赁表 (合同编号);
CREATE INDEX ix_设备租赁表_设备名称 ON 设备租赁表 (设备名称);
