#pragma once

#include "tracking/clsAdminResCardSource.h"
#include "data/session/clsWDOSession.h"

#include <memory>

// The data session a frame keeps for the card source it shows: the same session while the card
// source stays, a fresh one when another card source (or the same one under a new id) comes.
class clsCardSourceSession
{
public:
    // openOnNoRows: a fresh session is opened on no rows, so its columns are known and nothing is
    // read until a search or a choice asks for it.
    std::shared_ptr<clsWDOSession> get(const std::shared_ptr<clsAdminResCardSource>& cs, bool openOnNoRows)
    {
        if (!cs)
            return nullptr;
        if (!m_session || m_cardSource != cs.get() || m_cardSourceId != cs->getID()) {
            m_session = cs->getWDOSession();
            m_cardSource = cs.get();
            m_cardSourceId = cs->getID();
            if (openOnNoRows && m_session)
                m_session->synchronizeForAdd();
        }
        return m_session;
    }
    // The card source's data source changed: the next get opens a fresh session.
    void clear() { m_session.reset(); }

private:
    std::shared_ptr<clsWDOSession> m_session;
    const clsAdminResCardSource* m_cardSource = nullptr;
    int m_cardSourceId = -1;
};
