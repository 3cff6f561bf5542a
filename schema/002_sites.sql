-- Projects and sites. Everything else refers to a site by its name, never by 工地编号.

-- One row per project. Numbers are never all digits, so tree nodes can tell projects from sites.
-- 完结标志 defaults to open so the development pseudo-project (inserted with two columns) and its sites show in the tree.
CREATE TABLE 工程项目表 (
    工程项目编号 TEXT NOT NULL UNIQUE,
    工程项目名称 TEXT UNIQUE,
    建设单位 TEXT,
    建设单位代表 TEXT,
    建设单位联系电话 TEXT,
    监理单位 TEXT,
    监理单位代表 TEXT,
    监理单位联系电话 TEXT,
    承建单位 TEXT,
    材料费预算 NUM,
    人工费预算 NUM,
    机械费预算 NUM,
    其它费预算 NUM,
    完结标志 FLAG DEFAULT 1,
    所属公司 TEXT
);
CREATE INDEX ix_工程项目表_所属公司 ON 工程项目表 (所属公司);

-- One row per site, plus one company row per group company (结构 = the party's 编号, other settings unset).
-- Site names are unique among real sites, but a company row takes its party's name unchecked,
-- so the name is indexed, not constrained.
CREATE TABLE 工地名称 (
    工地编号 INT NOT NULL UNIQUE,
    工地名称 TEXT,
    楼层 INT,
    结构 TEXT,
    建筑面积 NUM,
    单位 TEXT,
    项目地址 TEXT,
    开始日期 DATE,
    竣工日期 DATE,
    预算金额 NUM,
    材料入库流程 TEXT,
    材料控制流程 INT,
    计划审核流程 TEXT,
    工程项目编号 TEXT,
    材料费预算 NUM,
    人工费预算 NUM,
    机械费预算 NUM,
    其它费预算 NUM,
    材料费预警开关 FLAG DEFAULT 0,
    人工费预警开关 FLAG DEFAULT 0,
    机械费预警开关 FLAG DEFAULT 0,
    其它费预警开关 FLAG DEFAULT 0,
    材料费预警比例 NUM,
    人工费预警比例 NUM,
    机械费预警比例 NUM,
    其它费预警比例 NUM,
    省份 TEXT,
    城市 TEXT,
    区县 TEXT,
    完结标志 FLAG DEFAULT 1,
    开拓标志 FLAG DEFAULT 1
);
CREATE INDEX ix_工地名称_工地名称 ON 工地名称 (工地名称);
CREATE INDEX ix_工地名称_工程项目编号 ON 工地名称 (工程项目编号);
CREATE INDEX ix_工地名称_结构 ON 工地名称 (结构);

-- Receiving units of a site (teams or departments that draw material), numbered from 1 per site.
-- Documents store the unit's name, never its number. Names may repeat.
CREATE TABLE 承包商 (
    工地编号 INT NOT NULL,
    承包商编号 INT NOT NULL,
    承包商名称 TEXT
);
CREATE UNIQUE INDEX ux_承包商_工地编号_承包商编号 ON 承包商 (工地编号, 承包商编号);

-- People who may collect material for one receiving unit; numbered from 1 per site and unit.
CREATE TABLE 提货人 (
    工地编号 INT NOT NULL,
    承包商编号 INT NOT NULL,
    提货人编号 INT NOT NULL,
    提货人姓名 TEXT
);
CREATE UNIQUE INDEX ux_提货人_工地编号_承包商编号_提货人编号 ON 提货人 (工地编号, 承包商编号, 提货人编号);

-- Progress stages (sub-works) of a site, numbered from 1 per site; 进度标志 is the stage's name.
CREATE TABLE 工程进度表 (
    工地编号 INT NOT NULL,
    进度编号 INT NOT NULL,
    进度标志 TEXT
);
CREATE UNIQUE INDEX ux_工程进度表_工地编号_进度编号 ON 工程进度表 (工地编号, 进度编号);
