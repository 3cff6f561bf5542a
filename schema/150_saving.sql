-- Material saving. 节材设置表: one row gives one employee a share (奖惩比例, per cent) of one
-- site's saving. 节材确认表: one row per material line of a saving confirmation slip ("JC"
-- numbers), the slip's header, total and audit repeated on every line; 节约率 in per cent.
-- 节材分配表: one row per share of a slip, in force (状态 1) once the slip is.
CREATE TABLE 节材设置表 (
    工地名称 TEXT,
    部门 TEXT,
    员工编号 TEXT,
    姓名 TEXT,
    奖惩比例 NUM,
    经办人 TEXT
);
CREATE INDEX ix_节材设置表_工地名称 ON 节材设置表 (工地名称);

CREATE TABLE 节材确认表 (
    编号 TEXT NOT NULL,
    工地名称 TEXT,
    预算编号 TEXT,
    预算名称 TEXT,
    经办人 TEXT,
    日期 DATE,
    一级类别 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    预算数量 NUM,
    预算单价 NUM,
    预算金额 NUM,
    实际数量 NUM,
    实际单价 NUM,
    实际金额 NUM,
    节约数量 NUM,
    节约率 NUM,
    节约金额 NUM,
    节约总金额 NUM,
    @AUDIT
);
CREATE INDEX ix_节材确认表_编号 ON 节材确认表 (编号);
CREATE INDEX ix_节材确认表_工地名称_日期 ON 节材确认表 (工地名称, 日期);

CREATE TABLE 节材分配表 (
    编号 TEXT NOT NULL,
    工地名称 TEXT,
    员工编号 TEXT,
    姓名 TEXT,
    奖惩比例 NUM,
    节约金额 NUM,
    奖惩金额 NUM,
    状态 FLAG DEFAULT 0,
    预算编号 TEXT,
    预算名称 TEXT,
    经办人 TEXT,
    日期 DATE
);
CREATE INDEX ix_节材分配表_编号 ON 节材分配表 (编号);
CREATE INDEX ix_节材分配表_工地名称_日期 ON 节材分配表 (工地名称, 日期);

-- The audit lists: waiting slips are never in force (状态 0), decided ones
-- are read latest first.
CREATE INDEX ix_节材确认表_状态_工地名称 ON 节材确认表 (状态, 工地名称);
CREATE INDEX ix_节材确认表_日期_编号 ON 节材确认表 (日期, 编号);
