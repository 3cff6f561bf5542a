-- Claim items of engineering contracts ("XM" numbers); the catalogue belongs to no site.
-- Names may repeat.
CREATE TABLE 项目表 (
    编号 TEXT NOT NULL UNIQUE,
    项目名称 TEXT,
    计量单位 TEXT,
    成本单价 NUM
);
CREATE INDEX ix_项目表_项目名称 ON 项目表 (项目名称);
