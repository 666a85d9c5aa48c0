/*
 * Switches the application to another language and reports the outcome through one promise. run
 * checks the code, shows the transition and starts the load, whose callbacks lead to succeed or
 * fail. succeed parses the file, refills the text store, moves device, plural rule and setting to
 * the new code, and only then drops the popups and announces the change. fail hides the
 * transition, shows a message and rejects the promise.
 */
#include "core/locale/LanguageChange.h"

#include <stdexcept>

#include "core/errors/ArgumentError.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/NullLogger.h"

namespace qx::locale {

// A null logger is replaced by the shared NullLogger, so log_ is used below without checks.
LanguageChange::LanguageChange(runtime::IRuntime& runtime, ILanguageChangeSteps& steps, ILocaleUtil& texts,
                               IDeviceService& device, logging::LoggerPtr logger, LocaleFormatters formatters)
    : runtime_(runtime),
      steps_(steps),
      texts_(texts),
      device_(device),
      log_(logger ? std::move(logger) : logging::NullLogger::shared()),
      formatters_(formatters) {}

LanguageChange::~LanguageChange() {
    *alive_ = false;
}

async::Promise<void> LanguageChange::run(const std::string& localeCode) {
    async::Deferred<void> done(runtime_);
    log_->debug("execute, locale code: {0}", localeCode);
    if (!device_.hasLocaleByCode(localeCode)) {
        log_->fatal("locale code is not valid: {0}", localeCode);
        fail(async::makeError<ArgumentError>("Invalid locale code: " + localeCode), done);
        return done.promise();
    }
    steps_.showTransition();
    // Only a starting value: either the try or the catch below replaces it before a callback is
    // attached.
    async::Promise<std::string> loading = async::Promise<std::string>::rejected(
        runtime_, async::makeError<std::runtime_error>("locale file not loaded"));
    try {
        loading = steps_.loadLocaleFile(localeCode);
    } catch (...) {
        // An error while the load is prepared ends the change as a failed load.
        loading = async::Promise<std::string>::rejected(runtime_, std::current_exception());
    }
    formatters_.setLocale(localeCode);

    // The callbacks carry a weak pointer, so once this object is gone they return without touching
    // its members, and the promise then stays unsettled.
    std::weak_ptr<bool> alive = alive_;
    loading
        .then([this, alive, localeCode, done](const std::string& text) {
            if (!alive.expired()) {
                succeed(localeCode, text, done);
            }
        })
        .fail([this, alive, done](const async::Error& error) {
            if (!alive.expired()) {
                fail(error, done);
            }
        });
    return done.promise();
}

void LanguageChange::succeed(const std::string& code, const std::string& fileText,
                             async::Deferred<void> done) {
    // Read the file before touching the store: a broken file leaves the old texts.
    pugi::xml_document document;
    // pugixml would otherwise turn CR LF into a bare line feed, and the text store cuts only CR LF
    // pairs from its entries.
    const unsigned options = pugi::parse_default & ~pugi::parse_eol;
    if (!document.load_buffer(fileText.data(), fileText.size(), options, pugi::encoding_utf8) ||
        !document.document_element()) {
        // Must come before hideTransition below, because fail hides the transition itself.
        fail(async::makeError<ArgumentError>("Invalid xml data"), done);
        return;
    }
    steps_.hideTransition();
    texts_.clearLocaleData();
    // The preloader's texts go in before the language file, so where both have a key the file's
    // text replaces the preloader's. A failure here is only logged and the change goes on.
    if (const std::string_view preloader = steps_.preloaderLocale(); !preloader.empty()) {
        try {
            addPreloaderTexts(texts_, preloader, code);
        } catch (const std::exception& error) {
            log_->error("preloader text is not valid, locale: {0}, error: {1}", code,
                        std::string(error.what()));
        }
    }
    texts_.addLocaleData(document);
    // Device, plural rule and setting follow the texts, and the announcement comes last, so its
    // listeners already find the new language in place.
    device_.setCurrentLocaleByCode(code);
    texts_.setLanguage(code);
    steps_.storeLanguageSetting(code);
    steps_.dropAllPopups();
    steps_.announceLanguageChanged();
    done.resolve();
}

void addPreloaderTexts(ILocaleUtil& texts, std::string_view preloaderXml, const std::string& code) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(preloaderXml.data(), preloaderXml.size());
    if (!parsed) {
        throw std::runtime_error(parsed.description());
    }
    // The file has one element per language under its root, named by the code: for "ru" the
    // children of <root><ru> are added, and neither name becomes part of a key.
    const pugi::xml_node language = document.document_element().child(code.c_str());
    if (!language) {
        throw std::runtime_error("no texts of the language");
    }
    texts.addLocaleData(language);
}

// Also reached for an unregistered code, before showTransition was called, so hideTransition must
// accept a call without a matching show.
void LanguageChange::fail(const async::Error& error, async::Deferred<void> done) {
    steps_.hideTransition();
    log_->error("change of language failed: {0}", error);
    steps_.showChangeLanguageError(texts_.getPhrase("Errors.changeLanguage"));
    done.reject(error);
}

}  // namespace qx::locale
