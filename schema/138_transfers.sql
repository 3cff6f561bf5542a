-- Transfers between warehouses ("DB" numbers): one row per line, the note's header values
-- repeated on every line. The source side (调出…) decides the audit depth and scope.
-- 行号 keeps the lines in the order they were saved (1 … n).
CREATE TABLE 材料调拨表 (
    编号 TEXT NOT NULL,
    日期 DATE,
    调出库房名称 TEXT,
    调出工地名称 TEXT,
    调入库房名称 TEXT,
    调入工地名称 TEXT,
    调拨人 TEXT,
    提货人 TEXT,
    制单人 TEXT,
    备注 TEXT,
    类别 TEXT,
    类别2 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM,
    单价 NUM,
    金额 NUM,
    @AUDIT,
    行号 INT
);
CREATE INDEX ix_材料调拨表_编号 ON 材料调拨表 (编号);
CREATE INDEX ix_材料调拨表_调出工地名称_日期 ON 材料调拨表 (调出工地名称, 日期);
CREATE INDEX ix_材料调拨表_调入工地名称_日期 ON 材料调拨表 (调入工地名称, 日期);
CREATE INDEX ix_材料调拨表_品名_规格 ON 材料调拨表 (品名, 规格);
-- The audit lists: waiting notes by state and source site, passed ones latest first.
CREATE INDEX ix_材料调拨表_状态_调出工地名称 ON 材料调拨表 (状态, 调出工地名称);
CREATE INDEX ix_材料调拨表_日期 ON 材料调拨表 (日期);
