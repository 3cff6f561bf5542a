-- Stocktakes: one row per counted line ("PD" numbers); the note's header columns stand on every
-- line. 原数量 is the book quantity when the line was loaded, 现数量 the counted one.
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
    库房名称 TEXT
);
CREATE INDEX ix_盘点表_编号 ON 盘点表 (编号);
CREATE INDEX ix_盘点表_日期 ON 盘点表 (日期);
