// Speed of a sign-up: the account with its 386 rights, grants, employee row
// and directory row, written as one unit; and, for comparison, the password
// hashing that comes before it (slow on purpose).
#include "admin/directory/mobile_accounts.h"
#include "office/signup/account_creation.h"
#include "office/signup/signup_config.h"
#include "security/password_hash.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

void BM_SignUpAccount(benchmark::State& state)
{
    test::TestDb business;
    test::TestDb directoryDb;
    if (!business.ok() || !directoryDb.ok()) {
        state.SkipWithError("no database");
        return;
    }
    directoryDb.db().exec("create table qv_usertable (id TEXT, company TEXT, userid TEXT, user_key TEXT, pssword TEXT,"
                          " db_ip TEXT, db_name TEXT, db_user TEXT, db_password TEXT, db_port TEXT, jbr TEXT, bz TEXT,"
                          " zcrq TEXT, phone TEXT, qxbz INTEGER)");
    MobileDirectory directory(directoryDb.connect(), OwnDatabase{});
    const SignUpCentre centre{"上海机房", "10.0.0.8", "5432", "centre", "centre", "pw", "砚桥云", "12345"};
    SignUpForm form;
    form.password = "pw";
    form.phone = "13800000000";
    form.groupName = "管理员";
    form.sites = {"一号", "二号"};
    int n = 0;
    for (auto _ : state) {
        form.userName = QString("用户%1").arg(++n);
        if (createAccount(business.db(), directory, centre, form, QDate(2023, 1, 5)).outcome != SignUpOutcome::Created)
            state.SkipWithError("sign-up failed");
    }
}
BENCHMARK(BM_SignUpAccount)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_PasswordHash(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hashPassword("pw"));
}
BENCHMARK(BM_PasswordHash)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
