-- Employees, rewards and fines, wage payments and wage settlements.

-- Employees. Other areas find a person by 姓名 (mostly with 工种); the spreadsheet import may
-- repeat or leave 编号 empty, so 编号 is indexed, not constrained.
-- 欠款金额 (debt balance) defaults to 0 because postings add to it in place.
CREATE TABLE 员工表 (
    编号 TEXT,
    姓名 TEXT,
    身份证 TEXT,
    工种 TEXT,
    电话 TEXT,
    住址 TEXT,
    到岗日期 DATE,
    工资类型 TEXT,
    基本工资 NUM,
    欠款金额 NUM DEFAULT 0,
    备注 TEXT,
    工地名称 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    范围外打卡 FLAG DEFAULT 0,
    职务 TEXT
);
CREATE INDEX ix_员工表_编号 ON 员工表 (编号);
CREATE INDEX ix_员工表_姓名_工种 ON 员工表 (姓名, 工种);
CREATE INDEX ix_员工表_工地名称 ON 员工表 (工地名称);

-- Reward and fine notices, one row per notice ("FAK" numbers). 类别 says reward or fine; 科目 is the heading
-- whose totals limit the amounts.
CREATE TABLE 罚款表 (
    编号 TEXT NOT NULL UNIQUE,
    工地名称 TEXT,
    部门 TEXT,
    姓名 TEXT,
    备注 TEXT,
    金额 NUM,
    大写 TEXT,
    付款方式 TEXT,
    日期 DATE,
    经办人 TEXT,
    @AUDIT,
    类别 TEXT,
    科目 TEXT,
    银行 TEXT,
    银行帐号 TEXT
);
CREATE INDEX ix_罚款表_工地名称_姓名 ON 罚款表 (工地名称, 姓名);

-- Wage payments: a payroll sheet writes one row per worker under one 工资编号, a single-person
-- record one row under its own number, so 工资编号 is not unique.
-- 应付年份/应付月份 hold plain digits as text ("2023", "5").
CREATE TABLE 工资表 (
    工资编号 TEXT NOT NULL,
    日期 DATE,
    姓名 TEXT,
    类别 TEXT,
    付款方式 TEXT,
    支取金额 NUM,
    备注 TEXT,
    大写 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    票据号码 TEXT,
    工地名称 TEXT,
    应付年份 TEXT,
    应付月份 TEXT,
    借款归还 NUM,
    工资类型 TEXT,
    基本工资 NUM,
    天数 NUM,
    奖金 NUM,
    扣款 NUM,
    社保个人 NUM,
    应发工资 NUM,
    经办人 TEXT,
    @AUDIT
);
CREATE INDEX ix_工资表_工资编号 ON 工资表 (工资编号);
CREATE INDEX ix_工资表_工地名称_应付年份_应付月份 ON 工资表 (工地名称, 应付年份, 应付月份);
CREATE INDEX ix_工资表_姓名 ON 工资表 (姓名);

-- Final pay-off of a worker at a site, one row per settlement ("GzJ" numbers); a worker may be
-- settled several times, each covering the time since the previous one.
CREATE TABLE 员工工资结算表 (
    编号 TEXT NOT NULL UNIQUE,
    工地名称 TEXT,
    部门 TEXT,
    姓名 TEXT,
    基本工资 NUM,
    欠款金额 NUM,
    罚款金额 NUM,
    出勤天数 NUM,
    应付金额 NUM,
    已付金额 NUM,
    结算扣款 NUM,
    结算奖励 NUM,
    结算金额 NUM,
    大写 TEXT,
    付款方式 TEXT,
    银行 TEXT,
    银行帐号 TEXT,
    票据号码 TEXT,
    备注 TEXT,
    结算日期 DATE,
    经办人 TEXT,
    @AUDIT
);
CREATE INDEX ix_员工工资结算表_工地名称_姓名 ON 员工工资结算表 (工地名称, 姓名);
