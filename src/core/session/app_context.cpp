#include "session/app_context.h"

namespace yq {

AppContext::AppContext(Db& db, Prompt& prompt, Clock& clock, AppPaths paths, ModalRunner& modal,
                       WindowRegistry& windows)
    : m_db(db), m_prompt(prompt), m_clock(clock), m_paths(std::move(paths)), m_modal(modal), m_windows(windows)
{
}

void AppContext::addManagedSite(const QString& site)
{
    m_session.sites = m_session.sites.with(site);
}

void AppContext::addManagedWarehouse(int number)
{
    m_session.warehouses = m_session.warehouses.with(number);
}

} // namespace yq
