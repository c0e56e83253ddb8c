#pragma once
// Wraps a real connection and lets a test step in before each statement: fail it, slow it down,
// or count transactions. The real database underneath shows what was really committed.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "services/web/SqlDatabase.h"

class FaultyDatabase : public web::SqlDatabase {
public:
    using Hook = std::function<void(std::string_view sql)>;
    using ValuesHook = std::function<void(const std::vector<web::SqlValue>& params)>;

    explicit FaultyDatabase(std::unique_ptr<web::SqlDatabase> inner) : inner_(std::move(inner)) {}

    void SetHook(Hook hook) {
        std::lock_guard lock(mutex_);
        hook_ = std::move(hook);
    }
    // Runs before each statement with its bound values, e.g. to refuse one record's rows.
    void SetValuesHook(ValuesHook hook) {
        std::lock_guard lock(mutex_);
        valuesHook_ = std::move(hook);
    }
    int Transactions() const { return transactions_; }

    web::SqlDialect Dialect() const override { return inner_->Dialect(); }
    std::vector<web::SqlRow> Query(std::string_view sql, const std::vector<web::SqlValue>& params) override {
        Before(sql);
        ValuesHook valuesHook;
        {
            std::lock_guard lock(mutex_);
            valuesHook = valuesHook_;
        }
        if (valuesHook) valuesHook(params);
        return inner_->Query(sql, params);
    }
    void ExecuteScript(std::string_view sql) override {
        if (sql.rfind("BEGIN", 0) == 0) ++transactions_;
        Before(sql);
        inner_->ExecuteScript(sql);
    }

private:
    void Before(std::string_view sql) {
        Hook hook;
        {
            std::lock_guard lock(mutex_);
            hook = hook_;
        }
        if (hook) hook(sql);
    }

    std::unique_ptr<web::SqlDatabase> inner_;
    std::mutex mutex_;
    Hook hook_;
    ValuesHook valuesHook_;
    std::atomic<int> transactions_{0};
};
