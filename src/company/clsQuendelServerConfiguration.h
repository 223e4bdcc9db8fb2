#pragma once

class clsQuendelServerConfiguration
{
};
