-- Crew attendance: the head counts of one subcontractor's crew at a site on a day ("BZ" numbers).
-- 姓名 is the subcontractor's name, 工种 the crew. No audit columns.
CREATE TABLE 班组考勤表 (
    编号 TEXT NOT NULL,
    姓名 TEXT,
    工种 TEXT,
    日期 DATE,
    大工人数 NUM,
    小工人数 NUM,
    工地名称 TEXT,
    制单人 TEXT,
    备注 TEXT
);
CREATE INDEX ix_班组考勤表_编号 ON 班组考勤表 (编号);
CREATE INDEX ix_班组考勤表_工地名称_日期 ON 班组考勤表 (工地名称, 日期);
