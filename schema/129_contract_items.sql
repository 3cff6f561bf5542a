-- Bill-of-quantities lines of engineering contracts (headers in 合同表), rewritten with their
-- contract at each save. The 实际 columns are written by the contract settlement; bz1 is the
-- line's remark.
CREATE TABLE 合同明细表 (
    合同编号 TEXT NOT NULL,
    序号 INT,
    项目名称 TEXT,
    工作量 NUM,
    单价 NUM,
    单位 TEXT,
    金额 NUM,
    实际工作量 NUM,
    实际单价 NUM,
    实际金额 NUM,
    bz1 TEXT
);
CREATE INDEX ix_合同明细表_合同编号 ON 合同明细表 (合同编号);
