-- Users, groups, rights, audit depths, operation passwords and the audit log.

-- User groups; GroupID is two digits, "01" upward.
CREATE TABLE 部门表 (
    GroupID TEXT NOT NULL UNIQUE,
    GroupName TEXT
);

-- One row per user. PersonID = GroupID + four-digit sequence.
-- PersonPassword holds a crypto_pwhash_str hash (a legacy plain value is rehashed on first sign-in).
-- Functionlist stays NULL for users made in the users window: sign-in reads NULL as "No".
CREATE TABLE 用户表 (
    PersonID TEXT NOT NULL UNIQUE,
    PersonName TEXT,
    PersonPassword TEXT,
    GroupID TEXT,
    Functionlist TEXT,
    GdList TEXT,
    KfList TEXT,
    FindList TEXT,
    DjFindbz FLAG DEFAULT 0,
    DisplayDp FLAG DEFAULT 0,
    DisplayTk FLAG DEFAULT 0,
    Qxbz FLAG DEFAULT 0
);
CREATE INDEX ix_用户表_PersonName ON 用户表 (PersonName);
CREATE INDEX ix_用户表_GroupID ON 用户表 (GroupID);

-- Sites (QxType 1, QxName = site name) and warehouses (QxType 2, QxName = warehouse number as text) granted to a user.
CREATE TABLE 用户权限分拆表 (
    UserID TEXT NOT NULL,
    UserName TEXT,
    QxType INT,
    QxName TEXT,
    WJBz FLAG DEFAULT 1
);
CREATE INDEX ix_用户权限分拆表_UserID_QxType ON 用户权限分拆表 (UserID, QxType);
-- Site purge and company-row removal delete grants by name.
CREATE INDEX ix_用户权限分拆表_QxName ON 用户权限分拆表 (QxName);

-- One row per function granted to a user; 功能类别 1..14 is the FunctionType of the function.
CREATE TABLE 用户权限明细表 (
    用户编号 TEXT NOT NULL,
    用户名 TEXT,
    功能类别 INT,
    功能名称 TEXT
);
CREATE INDEX ix_用户权限明细表_用户编号 ON 用户权限明细表 (用户编号);

-- Catalogue of grantable functions; seeded by the database tool, only read by the program.
CREATE TABLE 系统功能表 (
    functionid ID,
    FunctionName TEXT,
    FunctionType INT
);

-- Database build number; sign-in refuses a database whose first row differs from the program's.
CREATE TABLE MyVersion (
    version INT
);

-- Audit depth (0..6) per site and function, plus the level switches kept under function names.
-- Readers take the first row; the settings window rewrites a site's rows as a whole.
CREATE TABLE 功能审核级别表 (
    工地名称 TEXT,
    功能名称 TEXT,
    审核级别 INT DEFAULT 0
);
CREATE INDEX ix_功能审核级别表_工地名称_功能名称 ON 功能审核级别表 (工地名称, 功能名称);

-- One password per guarded operation type, stored hashed like user passwords.
CREATE TABLE 功能操作密码表 (
    操作类型 TEXT NOT NULL UNIQUE,
    操作密码 TEXT
);

-- Audit trail: one row per decision or withdrawal, never updated.
-- 机器编号 only for the sub-documents of an engineering contract; 备注 only on one reward/fine withdrawal path.
CREATE TABLE 审核日志表 (
    编号 TEXT,
    机器编号 INT,
    标识 TEXT,
    审核状态 TEXT,
    审核人 TEXT,
    审核日期 STAMP,
    审核意见 TEXT,
    审核级别 INT,
    工地名称 TEXT,
    备注 TEXT
);
CREATE INDEX ix_审核日志表_编号_标识 ON 审核日志表 (编号, 标识);
CREATE INDEX ix_审核日志表_工地名称 ON 审核日志表 (工地名称);

-- Trades of workers (员工表.工种 and the payroll windows hold a trade's 名称).
-- 编号 is the highest number plus one, taken again when a trade is saved.
CREATE TABLE 工种 (
    编号 INT NOT NULL UNIQUE,
    名称 TEXT
);
