-- Lines of supply contracts (headers in 供销合同表). A contract's lines are written and deleted
-- together and read back in the order written (by ID). The 实际 columns are the settlement's figures.
CREATE TABLE 供销合同明细表 (
    ID ID,
    合同编号 TEXT NOT NULL,
    材料类别 TEXT,
    类别2 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    合同数量 NUM,
    合同单价 NUM,
    合同金额 NUM,
    实际数量 NUM,
    实际单价 NUM,
    实际金额 NUM
);
CREATE INDEX ix_供销合同明细表_合同编号 ON 供销合同明细表 (合同编号);

-- The audit window's done list and the query window order contracts by their signing date.
CREATE INDEX ix_供销合同表_日期 ON 供销合同表 (日期);
