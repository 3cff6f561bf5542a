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
