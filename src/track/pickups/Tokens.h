#pragma once

#include <string_view>

enum class TokenType : int { ERICA, BUBBLES, COREY, ERICA_BIKE, BUBBLES_BIKE, COREY_BIKE, SANTA };

/// Counts the player's tokens of one kind, up to the number that earns its prize. All of it lives in the preferences.
class Tokens {
public:
    using TokenType = ::TokenType;

    virtual ~Tokens() = default;

    virtual TokenType Token() const = 0;
    virtual int MaxTokens() const = 0;
    /// The two preference keys.
    virtual std::string_view TokenCanReceive() const = 0;
    virtual std::string_view TokenAmount() const = 0;

    virtual bool CanReceive() const;
    virtual void SetCanReceive(bool canReceive);
    virtual int CurrentTokens() const;
    virtual void SetCurrentTokens(int count);
    virtual void MaxedOut();
};

/// A counter whose keys, limit and achievement come from the table of its kind.
class KindOfTokens : public Tokens {
public:
    explicit KindOfTokens(TokenType kind) : m_Kind(kind) {}

    TokenType Token() const override { return m_Kind; }
    int MaxTokens() const override;
    std::string_view TokenCanReceive() const override;
    std::string_view TokenAmount() const override;
    void MaxedOut() override;

private:
    TokenType m_Kind;
};

/// Counters hold nothing of their own, so any of a kind serves as well as its `Instance`.
template <TokenType Kind>
class TokensOf : public KindOfTokens {
public:
    TokensOf() : KindOfTokens(Kind) {}

    static TokensOf& Instance() {
        static TokensOf counter;
        return counter;
    }
};

using EricaToken = TokensOf<TokenType::ERICA>;
using BubblesToken = TokensOf<TokenType::BUBBLES>;
using CoreyToken = TokensOf<TokenType::COREY>;
using EricaBikeToken = TokensOf<TokenType::ERICA_BIKE>;
using BubblesBikeToken = TokensOf<TokenType::BUBBLES_BIKE>;
using CoreyBikeToken = TokensOf<TokenType::COREY_BIKE>;
using SantaToken = TokensOf<TokenType::SANTA>;
