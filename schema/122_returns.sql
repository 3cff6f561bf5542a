-- Return notes: one row per returned line ("TK" numbers); the note's header columns stand on every
-- line. 承包商名称 is the returning unit, 提货人姓名 the returning person. 数量 is never written.
-- 行号 keeps the lines in the order they were saved (1 … n).
CREATE TABLE 材料退库表 (
    编号 TEXT NOT NULL,
    日期 DATE,
    工地名称 TEXT,
    承包商名称 TEXT,
    进度标志 TEXT,
    库房名称 TEXT,
    类别 TEXT,
    类别2 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    总量 NUM,
    单价 NUM,
    金额 NUM,
    提货人姓名 TEXT,
    备注 TEXT,
    制单人 TEXT,
    数量 NUM,
    行号 INT
);
CREATE INDEX ix_材料退库表_编号 ON 材料退库表 (编号);
CREATE INDEX ix_材料退库表_工地名称_日期 ON 材料退库表 (工地名称, 日期);
CREATE INDEX ix_材料退库表_品名_规格 ON 材料退库表 (品名, 规格);
