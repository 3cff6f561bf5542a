-- Attachments of documents, the per-site file library and the FTP settings.

-- Files attached to a document, stored whole. ID is the owning document's key (as a rule its number);
-- an attachment is addressed by (ID, 文件名称), which is deliberately not unique.
CREATE TABLE 附件表 (
    ID TEXT NOT NULL,
    文件名称 TEXT,
    文件扩展名 TEXT,
    内容 BLOB,
    上传日期 DATE,
    上传人 TEXT,
    工地名称 TEXT
);
CREATE INDEX ix_附件表_ID_文件名称 ON 附件表 (ID, 文件名称);
CREATE INDEX ix_附件表_工地名称 ON 附件表 (工地名称);

-- Folder pairs per site for the file library; the program only reads 编号 to find the row it edits.
CREATE TABLE 文件目录表 (
    编号 ID,
    工地名称 TEXT,
    一级目录 TEXT,
    二级目录 TEXT
);
CREATE INDEX ix_文件目录表_工地名称 ON 文件目录表 (工地名称);

-- Library files, filed by site and folder names (plain text, not references to 文件目录表).
-- ID is "Wj" + YYMMDD + daily sequence; nothing reserves it, so it is indexed, not constrained.
CREATE TABLE 文件表 (
    ID TEXT NOT NULL,
    一级目录 TEXT,
    二级目录 TEXT,
    文件名称 TEXT,
    文件扩展名 TEXT,
    内容 BLOB,
    上传日期 DATE,
    上传人 TEXT,
    工地名称 TEXT,
    说明 TEXT
);
CREATE INDEX ix_文件表_ID ON 文件表 (ID);
CREATE INDEX ix_文件表_工地名称_一级目录_二级目录 ON 文件表 (工地名称, 一级目录, 二级目录);

-- FTP server for scanned papers and contract texts; at most one row (a save replaces it).
-- FtpPassword is kept in protected form; a plain legacy value is still read.
CREATE TABLE Ftp (
    FtpHost TEXT,
    FtpUrl TEXT,
    FtpName TEXT,
    FtpPassword TEXT,
    FtpPort TEXT
);

-- The library listings read only these columns: on the embedded database the columns after 内容 sit
-- in the blob's overflow pages, so the listings are served from covering indexes instead.
CREATE INDEX ix_附件表_list ON 附件表 (工地名称, ID, 文件名称, 文件扩展名, 上传日期, 上传人);
CREATE INDEX ix_文件表_list ON 文件表 (工地名称, 一级目录, 二级目录, ID, 文件名称, 文件扩展名, 上传日期, 上传人, 说明);

-- One folder pair per site and names: the duplicate test of a save runs under this index.
CREATE UNIQUE INDEX ux_文件目录表_pair ON 文件目录表 (工地名称, 一级目录, 二级目录);

-- Internal notices, one row per notice. 编号 is "NEWS" + YYMMDD + daily sequence.
CREATE TABLE 信息发布表 (
    编号 TEXT NOT NULL UNIQUE,
    信息名称 TEXT,
    内容 TEXT,
    被发布人 TEXT,
    信息状态 TEXT,
    发布人 TEXT,
    登记日期 DATE
);
CREATE INDEX ix_信息发布表_发布人_信息状态 ON 信息发布表 (发布人, 信息状态);

-- One recipient's read row of a notice. Not unique: a user added twice to a notice has two rows.
CREATE TABLE 信息阅读表 (
    接收人 TEXT,
    信息编号 TEXT,
    阅读标志 FLAG DEFAULT 0,
    阅读日期 DATE
);
CREATE INDEX ix_信息阅读表_接收人_阅读标志 ON 信息阅读表 (接收人, 阅读标志, 信息编号);
CREATE INDEX ix_信息阅读表_信息编号 ON 信息阅读表 (信息编号);

-- Office-workflow items of the companion mobile application (written there; read and deleted here).
CREATE TABLE qv_oa_yw (
    uuid TEXT NOT NULL,
    gdmc TEXT,
    lcmc TEXT,
    sy TEXT,
    dqspr TEXT,
    xjspr TEXT,
    fqr TEXT,
    tjrq TEXT,
    createDate TEXT
);
CREATE INDEX ix_qv_oa_yw_gdmc_createDate ON qv_oa_yw (gdmc, createDate);
CREATE INDEX ix_qv_oa_yw_uuid ON qv_oa_yw (uuid);

-- Approval steps and copy recipients of a workflow item.
CREATE TABLE qv_oa_examine (
    uuid TEXT NOT NULL,
    spr TEXT
);
CREATE INDEX ix_qv_oa_examine_uuid ON qv_oa_examine (uuid);

CREATE TABLE qv_oa_cs (
    uuid TEXT NOT NULL,
    csr TEXT
);
CREATE INDEX ix_qv_oa_cs_uuid ON qv_oa_cs (uuid);
