-- Payment milestones ("FKJD" numbers) of engineering and supply contracts. 付款比例 is the
-- cumulative share of 应付款总额 due once the milestone is reached; 被提醒人 lists user names,
-- each followed by a comma.
CREATE TABLE 付款进度表 (
    报警开关 FLAG DEFAULT 1,
    编号 TEXT NOT NULL,
    工地名称 TEXT,
    进度名称 TEXT,
    计划进度开始日期 DATE,
    计划进度结束日期 DATE,
    合同主体 TEXT,
    合同编号 TEXT,
    应付款总额 NUM,
    付款比例 NUM,
    付款金额 NUM,
    被提醒人 TEXT,
    计划进度填报人 TEXT,
    计划进度填报日期 DATE,
    实际进度开始日期 DATE,
    实际进度完成日期 DATE,
    实际进度填报人 TEXT,
    实际进度填报日期 DATE,
    完成标志 FLAG DEFAULT 0,
    实际填报备注 TEXT,
    支付状态 FLAG DEFAULT 0
);
CREATE INDEX ix_付款进度表_编号 ON 付款进度表 (编号);
CREATE INDEX ix_付款进度表_合同编号 ON 付款进度表 (合同编号);
