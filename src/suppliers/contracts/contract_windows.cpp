#include "suppliers/contracts/contract_audit_window.h"
#include "suppliers/contracts/contract_query_window.h"
#include "suppliers/contracts/contract_window.h"

#include "ui/window_registry.h"

namespace yq::contracts {

void registerContractWindows(WindowRegistry& registry)
{
    registry.add(kContractWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        return new ContractWindow(ctx, args, parent);
    });
    registry.addTrait(kContractWindow, kReopensRejected);
    registry.add(kContractAuditWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        return new ContractAuditWindow(ctx, args, parent);
    });
    registry.add(kContractQueryWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        return new ContractQueryWindow(ctx, args, parent);
    });
}

} // namespace yq::contracts
