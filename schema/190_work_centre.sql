-- The work centre lists every kind's waiting and rejected documents: such
-- documents are never in force (状态 0), so the lists read them through
-- (状态, site) instead of every line of the kind.
CREATE INDEX ix_大材直进直出表_状态_工地名称 ON 大材直进直出表 (状态, 工地名称);
CREATE INDEX ix_租赁明细表_状态_工地名称 ON 租赁明细表 (状态, 工地名称);
CREATE INDEX ix_设备租赁表_状态_工地名称 ON 设备租赁表 (状态, 工地名称);
CREATE INDEX ix_运力明细表_状态_工地名称 ON 运力明细表 (状态, 工地名称);
CREATE INDEX ix_供销合同表_状态_工地名称 ON 供销合同表 (状态, 工地名称);
CREATE INDEX ix_其它支出表_状态_工地名称 ON 其它支出表 (状态, 工地名称);
CREATE INDEX ix_入帐表_状态_工地名称 ON 入帐表 (状态, 工地名称);
CREATE INDEX ix_采购计划审核表_状态 ON 采购计划审核表 (状态, 计划编号);
