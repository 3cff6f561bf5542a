-- Construction logs and progress plans of the sites.

-- One construction log per site, day and recorder; every column is text, dates "yyyy-mm-dd".
-- 年, 月, 日 and 星期 are the sheet's own texts of the date; 已阅人 lists the readers, each
-- name followed by ",". The three records take at most 500 characters (the program refuses more).
CREATE TABLE 施工日志表 (
    工地名称 TEXT,
    日期 DATE,
    年 TEXT,
    月 TEXT,
    日 TEXT,
    星期 TEXT,
    白天天气 TEXT,
    夜间天气 TEXT,
    白天风力 TEXT,
    夜间风力 TEXT,
    白天最高气温 TEXT,
    白天最低气温 TEXT,
    夜间最高气温 TEXT,
    夜间最低气温 TEXT,
    白天备注 TEXT,
    夜间备注 TEXT,
    生产记录 TEXT,
    技术安全记录 TEXT,
    材料进场记录 TEXT,
    工程负责人 TEXT,
    记录人 TEXT,
    归档状态 TEXT,
    归档人 TEXT,
    归档日期 DATE,
    已阅人 TEXT
);
-- The log's key: two runs of one recorder can never store a second log of the same day.
CREATE UNIQUE INDEX ux_施工日志表_工地名称_日期_记录人 ON 施工日志表 (工地名称, 日期, 记录人);
CREATE INDEX ix_施工日志表_归档状态_工地名称_日期 ON 施工日志表 (归档状态, 工地名称, 日期);

-- Progress plans ("JD" numbers): one row per stored file, the plan's columns repeated on
-- every row. A file is addressed by (编号, 文件名称, 文件扩展名).
CREATE TABLE 进度表 (
    编号 TEXT NOT NULL,
    日期 DATE,
    工地名称 TEXT,
    进度计划名称 TEXT,
    文件名称 TEXT,
    文件扩展名 TEXT,
    文件内容 BLOB,
    上传日期 DATE,
    编制人 TEXT,
    备注 TEXT,
    归档状态 TEXT,
    归档人 TEXT,
    归档日期 DATE
);
-- The files of a plan are listed from this index alone, never touching 文件内容.
CREATE INDEX ix_进度表_编号 ON 进度表 (编号, 文件名称, 文件扩展名, 上传日期);
-- The plan lists read their columns from these indexes alone (the stored files stay unread).
CREATE INDEX ix_进度表_工地名称_日期 ON 进度表 (工地名称, 日期, 编号, 进度计划名称, 备注, 编制人, 归档状态, 归档人);
CREATE INDEX ix_进度表_归档状态_工地名称 ON 进度表 (归档状态, 工地名称, 日期, 编号, 进度计划名称, 备注, 编制人, 归档人);
