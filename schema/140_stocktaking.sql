-- Stocktakes: one row per counted line ("PD" numbers); the note's header columns stand on every
-- line. 原数量 is the book quantity when the line was loaded, 现数量 the counted one;
-- 行号 keeps the lines in the order they were saved (1 … n).
CREATE TABLE 盘点表 (
    编号 TEXT NOT NULL,
    日期 DATE,
    类别 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    原数量 NUM,
    现数量 NUM,
    盘点人 TEXT,
    制单人 TEXT,
    备注 TEXT,
    库房名称 TEXT,
    行号 INT
);
CREATE INDEX ix_盘点表_编号 ON 盘点表 (编号);
CREATE INDEX ix_盘点表_日期 ON 盘点表 (日期);
CREATE INDEX ix_盘点表_品名_规格 ON 盘点表 (品名, 规格);

-- Loss write-offs ("BS" numbers): one row per written-off line; 单价 is the stock row's average
-- price when the line was composed. No audit.
CREATE TABLE 材料报损表 (
    编号 TEXT NOT NULL,
    日期 DATE,
    工地名称 TEXT,
    类别 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM,
    单价 NUM,
    金额 NUM,
    报损人 TEXT,
    备注 TEXT,
    库房名称 TEXT
);
CREATE INDEX ix_材料报损表_编号 ON 材料报损表 (编号);
CREATE INDEX ix_材料报损表_工地名称_日期 ON 材料报损表 (工地名称, 日期);
CREATE INDEX ix_材料报损表_品名_规格 ON 材料报损表 (品名, 规格);
