#pragma once

#include <string>
#include <string_view>

namespace Vexo::Data {

// A record that is saved, and knows which version of the data it holds.
class IData {
public:
    virtual ~IData() = default;

    virtual const std::string& Version() const = 0;
    virtual void SetVersion(std::string_view version) = 0;
    virtual void MigrateIfNeeded(std::string_view currentVersion) = 0;
};

// Keeps the version, which is not itself saved. No version so far needs a field converted.
class BaseData : public IData {
public:
    const std::string& Version() const final { return _version; }
    void SetVersion(std::string_view version) final { _version = version; }
    void MigrateIfNeeded(std::string_view currentVersion) override;

private:
    virtual std::string_view TypeName() const = 0;

    std::string _version;
};

} // namespace Vexo::Data
