-- Direct deliveries to site ("ZJK" numbers): one row per line, the document's header values
-- repeated on every line. 总量 is the quantity delivered (negative on a return document);
-- 数量 counts vehicle loads and 吨位 is the load of one vehicle. 行号 keeps the lines in the order
-- they were saved.
CREATE TABLE 大材直进直出表 (
    编号 TEXT NOT NULL,
    原始单号 TEXT,
    工地名称 TEXT,
    计划编号 TEXT,
    日期 DATE,
    姓名 TEXT,
    合同编号 TEXT,
    付款标志 TEXT,
    付款方式 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    库房名称 TEXT,
    类别 TEXT,
    类别2 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    总量 NUM,
    单价 NUM,
    金额 NUM,
    数量 NUM,
    吨位 NUM,
    车牌号 TEXT,
    备注 TEXT,
    采购人 TEXT,
    施工单位 TEXT,
    领料人 TEXT,
    进度标志 TEXT,
    制单人 TEXT,
    @AUDIT,
    退货标志 FLAG DEFAULT 0,
    冲销标志 FLAG DEFAULT 0,
    冲销金额 NUM DEFAULT 0,
    现付标志 FLAG DEFAULT 0,
    结算标志 FLAG DEFAULT 0,
    结算日期 DATE,
    行号 INT
);
CREATE INDEX ix_大材直进直出表_编号 ON 大材直进直出表 (编号);
CREATE INDEX ix_大材直进直出表_工地名称_日期 ON 大材直进直出表 (工地名称, 日期);
CREATE INDEX ix_大材直进直出表_计划编号_品名_规格 ON 大材直进直出表 (计划编号, 品名, 规格);
CREATE INDEX ix_大材直进直出表_合同编号_品名_规格 ON 大材直进直出表 (合同编号, 品名, 规格);
CREATE INDEX ix_大材直进直出表_姓名 ON 大材直进直出表 (姓名);
CREATE INDEX ix_大材直进直出表_工地名称_品名_规格 ON 大材直进直出表 (工地名称, 品名, 规格);
CREATE INDEX ix_大材直进直出表_品名_规格 ON 大材直进直出表 (品名, 规格);
-- The approved lists walk the lines latest first.
CREATE INDEX ix_大材直进直出表_日期_编号 ON 大材直进直出表 (日期, 编号);
