-- Daily attendance of employees: one row per day, site, department and person
-- (日期 + 工地名称 + 部门 + 姓名). No unique key: the mobile sign-in peer writes
-- rows too; the day sheet and the import test for an existing person-day in
-- their own transaction. 年/月/日 repeat 日期 as numbers for the month and
-- year summaries. The audit columns after 签退位置 are read by the work
-- centre only and never written here, so its clauses match no row.
CREATE TABLE 员工考勤表 (
    日期 DATE,
    年 INT,
    月 INT,
    日 INT,
    工地名称 TEXT,
    部门 TEXT,
    姓名 TEXT,
    出勤 NUM,
    事假 NUM,
    病假 NUM,
    加班 NUM,
    签到时间 TEXT,
    签到位置 TEXT,
    签退时间 TEXT,
    签退位置 TEXT,
    编号 TEXT,
    制单人 TEXT,
    级别 INT,
    审核状态 TEXT,
    审核状态2 TEXT,
    审核状态3 TEXT,
    审核状态4 TEXT,
    审核状态5 TEXT,
    审核状态6 TEXT
);
CREATE INDEX ix_员工考勤表_工地名称_日期 ON 员工考勤表 (工地名称, 日期);
CREATE INDEX ix_员工考勤表_工地名称_年_月 ON 员工考勤表 (工地名称, 年, 月);
CREATE INDEX ix_员工考勤表_工地名称_姓名_日期 ON 员工考勤表 (工地名称, 姓名, 日期);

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
