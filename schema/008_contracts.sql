-- Supply contracts, contract parties and engineering contracts (headers; lines come with their areas).

-- Supply contract headers ("GXHT" numbers). 乙方 is the supplier's name.
-- 结算标志 must start at 0: rental pickers offer only unsettled contracts.
CREATE TABLE 供销合同表 (
    编号 TEXT NOT NULL UNIQUE,
    日期 DATE,
    工地名称 TEXT,
    甲方 TEXT,
    甲方地址 TEXT,
    甲方邮编 TEXT,
    甲方电话 TEXT,
    甲方法人 TEXT,
    甲方法人职务 TEXT,
    乙方 TEXT,
    乙方地址 TEXT,
    乙方邮编 TEXT,
    乙方电话 TEXT,
    乙方法人 TEXT,
    乙方法人职务 TEXT,
    付款限额 NUM,
    合同金额 NUM,
    备注 TEXT,
    制单人 TEXT,
    @AUDIT,
    价格修改标志 FLAG DEFAULT 0,
    超采标志 FLAG DEFAULT 0,
    进度付款标志 FLAG DEFAULT 0,
    合同类型 TEXT,
    结算标志 FLAG DEFAULT 0,
    结算日期 DATE
);
CREATE INDEX ix_供销合同表_工地名称 ON 供销合同表 (工地名称);
CREATE INDEX ix_供销合同表_乙方 ON 供销合同表 (乙方);

-- Contract parties ("FBS" numbers): clients, subcontractors and the group's own companies.
-- Names may repeat after an edit, so only 编号 is unique.
CREATE TABLE 分包商 (
    编号 TEXT NOT NULL UNIQUE,
    分包商名称 TEXT,
    电话 TEXT,
    地址 TEXT,
    银行 TEXT,
    帐号 TEXT,
    备注 TEXT,
    法人代表 TEXT,
    法人职务 TEXT,
    邮政编号 TEXT,
    公司注册号 TEXT,
    税务登记号 TEXT,
    公司网址 TEXT,
    电子邮件 TEXT,
    QQ TEXT,
    微信 TEXT,
    公司下属标志 FLAG DEFAULT 0,
    移动端显示标志 FLAG DEFAULT 0,
    票据类型 TEXT,
    税率 TEXT,
    信用评级 TEXT,
    信用更新日期 DATE,
    考核单编号 TEXT
);
CREATE INDEX ix_分包商_分包商名称 ON 分包商 (分包商名称);

-- Engineering contract headers. 合同名称 is the contract type ("总包合同"/"分包合同"), 工程名称 the site.
-- Here 结算标志 1 means open and 0 settled (the reverse of supply contracts).
-- 分包项目, 总量, 单价 belong to an older layout: never written, still selected by two readers.
CREATE TABLE 合同表 (
    编号 TEXT NOT NULL UNIQUE,
    合同名称 TEXT,
    工程名称 TEXT,
    甲方编号 TEXT,
    乙方编号 TEXT,
    工程概述 TEXT,
    施工地址 TEXT,
    质保金 NUM,
    付款限额 NUM,
    开始时间 DATE,
    结束时间 DATE,
    签订日期 DATE,
    备注 TEXT,
    结算标志 FLAG DEFAULT 1,
    制单人 TEXT,
    合同金额 NUM,
    进度付款标志 FLAG DEFAULT 0,
    @AUDIT,
    分包项目 TEXT,
    总量 NUM,
    单价 NUM
);
CREATE INDEX ix_合同表_工程名称 ON 合同表 (工程名称);
CREATE INDEX ix_合同表_甲方编号 ON 合同表 (甲方编号);
CREATE INDEX ix_合同表_乙方编号 ON 合同表 (乙方编号);
