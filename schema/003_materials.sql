-- Warehouses, the material name catalogue and the stock rows.

-- Warehouses: material rows and users' KfList refer to them by 编号; many windows look 编号 up by 名称.
CREATE TABLE 库房信息表 (
    编号 INT NOT NULL UNIQUE,
    名称 TEXT NOT NULL UNIQUE
);

-- Catalogue of material names; 编号 is max+1, written by the program.
CREATE TABLE 材料品名表 (
    编号 INT NOT NULL,
    类别 TEXT,
    类别2 TEXT,
    品名 TEXT
);
CREATE INDEX ix_材料品名表_编号 ON 材料品名表 (编号);
CREATE INDEX ix_材料品名表_类别_类别2 ON 材料品名表 (类别, 类别2);
CREATE INDEX ix_材料品名表_品名 ON 材料品名表 (品名);

-- Stock balance per material and warehouse, updated in place by postings (never recomputed).
-- A row is addressed by (编号, 库房编号): one 编号 may recur in several warehouses (copied items).
-- 库房编号 null or 0 means no warehouse.
-- Row key for postings: 类别, 品名, 规格, 库房编号 (+ 类别2 for the twin routine); 单位 is descriptive.
-- 数量 and 金额 default to 0 so "数量 = 数量 + ?" never meets NULL on rows created without a quantity.
CREATE TABLE 材料规格表 (
    编号 INT NOT NULL,
    类别 TEXT,
    类别2 TEXT,
    品名 TEXT,
    规格 TEXT,
    单位 TEXT,
    数量 NUM DEFAULT 0,
    库房编号 INT,
    单位平均价格 NUM,
    金额 NUM DEFAULT 0
);
CREATE INDEX ix_材料规格表_编号 ON 材料规格表 (编号);
CREATE INDEX ix_材料规格表_品名_规格_库房编号 ON 材料规格表 (品名, 规格, 库房编号);
CREATE INDEX ix_材料规格表_库房编号_类别 ON 材料规格表 (库房编号, 类别);

-- The material catalogue the category, name, 规格 and unit lists offer: one row per
-- material and 规格 held in stock, and one per catalogue name that no stock row
-- carries yet (规格 and 单位 null).
-- (DISTINCT then UNION ALL: the two parts never share a row, and the lists stay quick on
-- a long stock list.)
CREATE VIEW 材料信息 AS
SELECT DISTINCT 类别, 类别2, 品名, 规格, 单位 FROM 材料规格表
UNION ALL
SELECT n.类别, n.类别2, n.品名, NULL, NULL FROM 材料品名表 n
WHERE NOT EXISTS (SELECT 1 FROM 材料规格表 s
                  WHERE s.品名 = n.品名 AND s.类别 = n.类别 AND coalesce(s.类别2, '') = coalesce(n.类别2, ''));

-- The category pairs recorded for each warehouse: the material pickers' category trees.
CREATE VIEW 材料类别 AS
SELECT DISTINCT 类别, 类别2, 库房编号 FROM 材料规格表;
