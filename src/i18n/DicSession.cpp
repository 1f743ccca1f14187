/*
 * Opens a dictionary session on construction and closes it on destruction.
 */
#include "i18n/DicSession.h"

#include "i18n/m_ml_Dic.h"

DicSession::DicSession() { m_ml_Dic().openDB(); }

DicSession::~DicSession() { m_ml_Dic().closeDB(); }
