-- Loans of small materials ("JY" numbers): one number per line, the key of every update and
-- delete. 已还数量 grows with each return; 归还标志 is "未还" while anything is out, then "已还".
CREATE TABLE 借用表 (
    编号 TEXT NOT NULL UNIQUE,
    日期 DATE,
    品名 TEXT,
    规格 TEXT,
    数量 NUM,
    经手人 TEXT,
    制单人 TEXT,
    归还标志 TEXT,
    备注 TEXT,
    工地名称 TEXT,
    承包商名称 TEXT,
    已还数量 NUM DEFAULT 0,
    单位 TEXT,
    库房名称 TEXT,
    类别 TEXT,
    归还人 TEXT,
    归还日期 DATE
);
CREATE INDEX ix_借用表_工地名称_日期 ON 借用表 (工地名称, 日期);
CREATE INDEX ix_借用表_归还标志_工地名称 ON 借用表 (归还标志, 工地名称);
CREATE INDEX ix_借用表_品名_规格 ON 借用表 (品名, 规格);
